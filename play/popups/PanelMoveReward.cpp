/*
 * Draws a random share of the moves made, then spins a counter in front of the result. Set fixes
 * the result before the spin starts, so skipping changes the waiting time and not the reward. Both
 * the timer and the skip button finish in OnActEnd, which stops the counter and announces the
 * number.
 */
#include "play/popups/PanelMoveReward.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/sound/Sound.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/events/EventBus.h"
#include "foundation/math/MathUtil.h"

#include <algorithm>
#include <cmath>

static const Engine::Registration<PanelMoveReward> registration;

namespace {

constexpr float TICK_SECONDS = 0.05f;
// Of 10, 20, 30, 40 and 50 percent.
constexpr int RATE_WEIGHTS[] = {35, 30, 20, 10, 5};

} // namespace

void PanelMoveReward::DeclareFields(Engine::Fields& fields) {
    fields.Add("btnSkip", btnSkip);
    fields.Add("btnClose", btnClose);
    fields.Add("lblRewardMoveCount", lblRewardMoveCount);
    fields.Add("widClaim", widClaim);
}

void PanelMoveReward::Init(PopupType type) {
    PopupBase::Init(type);
    CloseOnClick(*btnClose);
    btnSkip->onClick = [this] { SkipAct(); };
}

// The claim widget doubles as the flag for a finished spin: Set hides it and OnActEnd shows it.
bool PanelMoveReward::CanClose() const {
    return widClaim->IsActive();
}

int PanelMoveReward::CalcMoveCount(int moveCount, float rate) {
    // 3 moves at 10 percent make 0.3, which rounds to 0 and is lifted to 1.
    return std::max(1, static_cast<int>(std::lrint(static_cast<float>(moveCount) * rate * 0.01f)));
}

int PanelMoveReward::GetRewardMoveCount(int curMove) {
    // The weights are drawn by index, so 0 to 4 become 10 to 50: index 2 gives 30 percent.
    const int rate = 10 * Tarnex::MathUtil::GetRandom(RATE_WEIGHTS, 0) + 10;
    Engine::Log::Info(fmt::format("Reward Rate: {}", rate));
    return CalcMoveCount(curMove, static_cast<float>(rate));
}

void PanelMoveReward::Set(int curMoveCount) {
    // The top of the spin uses the highest rate, so the result lies within the numbers shown. For
    // 40 moves the counter runs from 0 to 20, and a 30 percent draw settles on 12.
    maxRewardMoveCount = CalcMoveCount(curMoveCount, MAX_REWARD_RATE);
    rewardMoveCount = GetRewardMoveCount(curMoveCount);
    btnSkip->Show();
    widClaim->Hide();
    StartRoutine(PlayAct());
    CallAfter(ACT_DURATION, [this] { OnActEnd(); });
}

Engine::Routine PanelMoveReward::PlayAct() {
    // The loop has no end of its own; it runs until StopAllRoutines.
    for (int count = 0;; count = (count + 1) % (maxRewardMoveCount + 1)) {
        SetMoveCount(count);
        Engine::Sound::Play("SFX_SpinClick");
        co_await Engine::Seconds(TICK_SECONDS);
    }
}

void PanelMoveReward::SetMoveCount(int count) {
    lblRewardMoveCount->SetText(std::to_string(-count));
}

void PanelMoveReward::OnActEnd() {
    // The counter must stop before the result is written, or another tick would overwrite it.
    StopAllRoutines();
    Engine::Sound::Play("SFX_SpinReward");
    btnSkip->Hide();
    widClaim->Show();
    SetMoveCount(rewardMoveCount);
    EventBus::Dispatch(GameEventType::MoveReward, rewardMoveCount);
}
