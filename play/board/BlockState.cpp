/*
 * Collects the Animations once, at creation, so one that is added later is not started by Play.
 */
#include "play/board/BlockState.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<BlockState> registration;

void BlockState::Play() {
    for (const auto& anim : animList)
        anim->Play();
}

void BlockState::OnCreated() {
    for (Engine::Animation* anim : Object().FindAllBelow<Engine::Animation>())
        animList.emplace_back(anim);
}
