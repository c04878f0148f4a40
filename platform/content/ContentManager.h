#pragma once

#include "engine/scene/SceneObject.h"

// The publisher's patches to the game's screens.
namespace PellanArt::ContentManager {

using ObjectList = std::vector<Engine::Handle<Engine::SceneObject>>;

inline bool WillHideShopEntry = true;

// Hides the button that the screen declares as its field "btnShop", if it has one.
void BtnShopHandler(Engine::Component& screen);
void ShopMenuSolution(Engine::SceneObject& shopObject);

// Puts a video badge on the stage's hint button, copied from the icon at "BtnHintRoot/BtnHint/SprIcon" below it. Null
// when there is none.
Engine::SceneObject* FixHintButton(Engine::Component& button);
// Moves the attendance popup's pointing hand from its plain button to its video button.
void AttendenceUIFix(Engine::Component& panel);

// Dresses the cat under `catParent` in what it wears now. `catItems` holds what was put on it before, and is refilled.
void CreateCatDecoration(ObjectList& catItems, Engine::SceneObject& catParent, int catId);
// The same, unless there is no cat.
void UpdateCatDecoration(ObjectList& catItems, Engine::SceneObject* catParent, int catId);
void ClearItems(ObjectList& items);

} // namespace PellanArt::ContentManager

namespace ContentManager = PellanArt::ContentManager;
