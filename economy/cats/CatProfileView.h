#pragma once

#include "engine/animation/WrapMode.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

class AnimationPlayer;
class ProfileItemSticker;
class ProfileSticker;
class ProfileStickerBase;

// The clips that every cat can play.
namespace CatClip {
inline constexpr std::string_view AWAKE = "LAniCatClick_Idle";
inline constexpr std::string_view DOZING = "LAniCatIdle_downIdle";
inline constexpr std::string_view PERK_UP = "LAniCatIdle_up";
inline constexpr std::string_view SQUASH = "LAniCatClick_down";
inline constexpr std::string_view SETTLE = "LAniCatClick_down2";
} // namespace CatClip

// A living cat in a screen or a popup, with its cushion, what it wears and its stickers; the template is "Cat/View".
// It knows nothing of the player: its host creates the cat, then the cushion, the items and the stickers, in that order
// (CatOutfit.h does so from the profile). Hiding its object makes it forget the decorations, which stay on the cat.
class CatProfileView final : public Engine::Component {
public:
    void Init(Engine::SceneObject& catPivot);

    // Each of these two replaces the one before.
    Engine::SceneObject& CreateCat(int catID);
    Engine::SceneObject& CreateCushion(int cushionID);

    // A cat carries each decoration at most once. Removing one that it does not carry does nothing.
    ProfileItemSticker& CreateItem(int itemID);
    ProfileSticker& CreateSticker(int stickerID, Engine::Vec3 localPos = Engine::Vec3(0));
    void RemoveItem(int itemID);
    void RemoveSticker(int itemID) { RemoveItem(itemID); }
    // A sorting order above the cat and all that it carries.
    int GetNextDepth() const;

    // From the clip's start. `onEnd` never comes for a clip that loops.
    void PlayAni(std::string_view name, Action onEnd = {});
    void LoopAni(std::string_view name);
    // Loops one of the two resting clips, drawn at random.
    void LoopAnyIdleAni();
    void PauseAni();
    void ResumeAni();
    void SetWrapMode(std::string_view name, Engine::WrapMode wrapMode);

    // Leaves the empty cushion.
    void HideCat();
    // The silhouette of a cat that the player does not own.
    void SetColorBlack();

private:
    void OnDeactivated() override { items.clear(); }

    AnimationPlayer& GetAnimationPlayer() const;

    Engine::Handle<Engine::SceneObject> catPivot;
    Engine::Handle<Engine::SceneObject> cat;
    int catMaxDepth = 0;
    std::string aniName;
    std::map<int, Engine::Handle<ProfileStickerBase>> items;
};
