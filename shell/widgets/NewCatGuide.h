#pragma once

#include "foundation/timing/AnimationEndListener.h"

// The badge on a button that leads to the cats. It beckons from a cat's arrival until the player has been to look.
namespace NewCatGuide {

void Update(Engine::SceneObject& badge, AnimationEndListener& animation);

} // namespace NewCatGuide
