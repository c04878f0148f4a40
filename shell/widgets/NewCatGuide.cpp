/*
 * Copies the stored flag to badge and animation, so callers repeat the call whenever it may have
 * changed.
 */
#include "shell/widgets/NewCatGuide.h"

#include "engine/scene/SceneObject.h"
#include "puzzle/profile/UserStorage.h"

void NewCatGuide::Update(Engine::SceneObject& badge, AnimationEndListener& animation) {
    const bool hasNewCat = UserStorage::NewCatExist;
    if (hasNewCat)
        animation.Play();
    else
        animation.Stop();
    badge.SetActive(hasNewCat);
}
