// BlockMovement: how a block looks, sounds and feels as it is touched and let go.

#include "engine/draw/Widget.h"
#include "engine/scene/SceneObject.h"
#include "play/animation/AnimationPlayer.h"
#include "play/board/BlockMovement.h"
#include "play/board/BlockState.h"
#include "play/touch/TapticManager.h"
#include "shell/manager/GameManager.h"

using Engine::Vec3;
using Engine::WrapMode;

// The two fades of a touch: press blends into held, and release blends back into idle.
static constexpr std::string_view CLIP_IDLE = "LAniCatClick_Idle";
static constexpr std::string_view CLIP_PRESS = "LAniCatClick_down";
static constexpr std::string_view CLIP_HELD = "LAniCatIdle_downIdle";
static constexpr std::string_view CLIP_RELEASE = "LAniCatIdle_up";
static constexpr float FADE_SECONDS = 0.1f;

// Both tests count: an obstacle fails the tag, and a cat without an AnimationPlayer still sinks in
// ChangeState but plays no clip.
bool BlockMovement::IsAnimatedCat() const {
    return aniPlayer && Object().Tag() == "Player";
}

// Notes the resting place of each part below the block, which ChangeState measures from. The block
// itself and the body are left out, so they stay put while the parts sink. The list is added to,
// not replaced.
void BlockMovement::CollectCatBodies() {
    for (Engine::SceneObject* part : Object().Subtree(Engine::Search::All)) {
        if (part != &Object() && part != &bodyRenderer->Object())
            catBodies.push_back({part, part->LocalPosition()});
    }
}

// The cat has one set of parts that moves, while an obstacle swaps whole looks. Either way the
// offset is taken from a fixed place, so repeated touches do not add up.
void BlockMovement::ChangeState(StateType state) {
    const bool held = state == StateType::move;
    if (IsCat()) {
        for (const auto& [part, originPos] : catBodies) {
            if (part)
                part->SetLocalPosition(originPos - Vec3(0, held ? OFFSET_Y_MOVE_CAT : 0, 0));
        }
        return;
    }

    for (const auto& look : states)
        look->Hide();
    // The enum's value is the index: init 0, move 1, released 2. With fewer looks than that, at()
    // throws.
    BlockState& look = *states.at(static_cast<int>(state));
    look.Show();
    look.Play();
    if (held) {
        // Down the screen either way: a vertical block is turned so that its own x points down.
        const Vec3 sink = thisBlock.IsHorizontal() ? Vec3(0, -OFFSET_Y_MOVE, 0) : Vec3(OFFSET_Y_MOVE, 0, 0);
        // Measured from the init look, which is not moved here.
        look.Object().SetLocalPosition(states.front()->Object().LocalPosition() + sink);
    }
}

void BlockMovement::PlayIdleAni() {
    if (!IsAnimatedCat())
        return;
    aniPlayer->SetWrapMode(CLIP_IDLE, WrapMode::loop);
    aniPlayer->Play(CLIP_IDLE);
}

void BlockMovement::PlayTouchStartAni() {
    if (!IsAnimatedCat())
        return;
    GameManager::instance->PlaySound("SFX_Cat_click");
    PlayOnceThenLoop(CLIP_PRESS, CLIP_HELD);
}

void BlockMovement::PlayTouchEndAni() {
    if (IsAnimatedCat())
        PlayOnceThenLoop(CLIP_RELEASE, CLIP_IDLE);
}

// The callback holds only a view of the loop's name, so the name must outlive the first clip. The
// callers pass constants.
void BlockMovement::PlayOnceThenLoop(std::string_view first, std::string_view loop) {
    aniPlayer->SetWrapMode(first, WrapMode::once);
    aniPlayer->CrossFade(first, FADE_SECONDS, [this, loop] {
        aniPlayer->SetWrapMode(loop, WrapMode::loop);
        aniPlayer->CrossFade(loop, FADE_SECONDS);
    });
}

void BlockMovement::PlayExitFeedback() {
    GameManager::instance->PlaySound("SFX_Exit");
    GameManager::instance->PlaySound("SFX_Cat_clear");
    TapticManager::Success();
}
