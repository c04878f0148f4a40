/*
 * Pays out a coin or hint gift and then plays a show that catches the visible counter up with it.
 * The stored total is raised in Set, before any icon moves. When the opening has finished, a
 * routine launches the icons one after another, and each arrival adds its share to the counter
 * through OnRewardActEnd. A timer computed from the same delays closes the popup. Set must
 * therefore run before the opening ends, because the icon count and the shares come from the
 * amount it stores.
 */
#include "play/reward/PanelHintStageReward.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ShowOnly.h"
#include "engine/sound/Sound.h"
#include "engine/ui/Label.h"
#include "platform/trace/Vendor.h"
#include "play/coins/NumberPlusActor.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

static const Engine::Registration<PanelHintStageReward> registration;

namespace {

// The collecting sound starts this long before its icon arrives.
constexpr float COLLECT_SOUND_LEAD = 0.4f;
constexpr float COUNT_SECONDS = 0.1f;
constexpr float LINGER_SECONDS = 0.3f;

void Aim(Engine::TweenerOf<Engine::Vec3>& tween, Engine::Vec3 from, Engine::Vec3 to) {
    tween.from = from;
    tween.to = to;
}

// Copying both duration and delay makes a scale tween start and stop together with its position
// tween.
void KeepPace(Engine::Tweener& follower, const Engine::Tweener& leader) {
    follower.duration = leader.duration;
    follower.delay = leader.delay;
}

} // namespace

// The tweens are told apart by the order in which they are found: the first position and scale
// tweens are the way out of the box, the second ones the way to the counter. The scene object
// needs two of each, as at() throws otherwise.
PanelHintStageReward::Reward::Reward(Engine::SceneObject& root, const Engine::SceneObject& endTarget, Action onActEnd)
    : root(root), hint(root.FindChild("Hint")), coin(root.FindChild("Coin")),
      tweenStart(root.FindAll<Engine::TweenPosition>().at(0)), tweenEnd(root.FindAll<Engine::TweenPosition>().at(1)),
      tweenStartScale(root.FindAll<Engine::TweenScale>().at(0)),
      tweenEndScale(root.FindAll<Engine::TweenScale>().at(1)) {
    hint->Hide();
    coin->Hide();

    // The resting place is read from the scene here, before Play moves the root to the start of
    // its path.
    Aim(*tweenStart, Engine::Vec3(0), root.LocalPosition());
    Aim(*tweenStartScale, Engine::Vec3(0), Engine::Vec3(1));
    KeepPace(*tweenStartScale, *tweenStart);

    Aim(*tweenEnd, tweenStart->to, endTarget.LocalPosition());
    // All the tweens are restarted at the same moment, so the second leg has to wait out the
    // first. If the first has a delay of 0.1 and a duration of 0.4, the second starts at 0.5.
    tweenEnd->delay = tweenStart->delay + tweenStart->duration;
    Aim(*tweenEndScale, Engine::Vec3(1), Engine::Vec3(0));
    KeepPace(*tweenEndScale, *tweenEnd);
    // One of the two closing tweens is enough to report the arrival, since they end together.
    tweenEndScale->onFinished = std::move(onActEnd);
}

void PanelHintStageReward::Reward::SetActive(bool active) const {
    root->SetActive(active);
}

void PanelHintStageReward::Reward::Play(PuzzleRewardType rewardType) const {
    coin->SetActive(rewardType == PuzzleRewardType::Coin);
    hint->SetActive(rewardType == PuzzleRewardType::Hint);
    tweenStart->Restart();
    tweenStartScale->Restart();
    tweenEnd->Restart();
    tweenEndScale->Restart();
    // Restarting the second leg has just posed the icon at that leg's beginning.
    root->SetLocalPosition(tweenStart->from);
    root->SetLocalScale(tweenStartScale->from);
}

// Seconds from Play to the arrival at the counter. The first leg is already contained in the
// second leg's delay.
float PanelHintStageReward::Reward::GetTweenEndingTime() const {
    return tweenEnd->delay + tweenEnd->duration;
}

void PanelHintStageReward::DeclareFields(Engine::Fields& fields) {
    fields.Add("hintNumActor", hintNumActor);
    fields.Add("actSteps", actSteps);
    fields.Add("rewardEndTarget", rewardEndTarget);
    fields.Add("rewardList", rewardList);
    fields.Add("lblRewardCount", lblRewardCount);
    fields.Add("modes", modes);
    fields.Add("rewardHint", rewardHint);
    fields.Add("rewardCoin", rewardCoin);
    fields.Add("receiveBtnMarkHint", receiveBtnMarkHint);
    fields.Add("receiveBtnMarkCoin", receiveBtnMarkCoin);
    fields.Add("closedBoxes", closedBoxes);
    fields.Add("openedBoxes", openedBoxes);
}

bool PanelHintStageReward::Give(PuzzleRewardType rewardType, int rewardNum, const Action& onEnd, Mode mode) {
    auto* popup = GameManager::instance->OpenPopupOrGoOn<PanelHintStageReward>(PopupType::hintStageReward, onEnd);
    if (popup)
        popup->Set(rewardType, rewardNum, mode);
    return popup != nullptr;
}

void PanelHintStageReward::Init(PopupType type) {
    PopupBase::Init(type);
    for (const auto& root : rewardList)
        rewards.emplace_back(*root, *rewardEndTarget, [this] { OnRewardActEnd(); });
}

void PanelHintStageReward::Open(Action onFinishOpening, Action onClose) {
    PopupBase::Open(std::move(onFinishOpening), std::move(onClose));
    SetStep(ActStep::Step_0);
    // The first step is shown but held still until OnFinishOpening plays it.
    actSteps.at(0)->Stop();
}

void PanelHintStageReward::Set(PuzzleRewardType rewardType, int rewardNum, Mode mode, GiftBoxType boxType) {
    this->rewardType = rewardType;
    this->rewardNum = rewardNum;
    lblRewardCount->SetText(fmt::format("+{}", rewardNum));
    SetGiftBox(boxType);
    // SetMode reads the stored total for the counter, so it must come before Credit raises it.
    // With 5 hints and a gift of 3, the counter starts at 5, storage goes to 8, and the icons
    // count up the missing 3. The other way round the counter would end at 11.
    SetMode(mode);
    Credit();
}

void PanelHintStageReward::SetDailyReward(PuzzleRewardType rewardType, int rewardNum, DailyClearType clearType) {
    Set(rewardType, rewardNum, Mode::Bonus, static_cast<GiftBoxType>(clearType));
}

int PanelHintStageReward::GetCurItemCount(PuzzleRewardType rewardType) {
    if (rewardType == PuzzleRewardType::Coin)
        return UserStorage::Coin;
    return rewardType == PuzzleRewardType::Hint ? UserStorage::Hint.Get() : 0;
}

void PanelHintStageReward::SetGiftBox(GiftBoxType boxType) {
    // A layout without closed boxes has nothing to choose from, and the opened ones are then left
    // alone too.
    if (closedBoxes.empty())
        return;
    Engine::ShowOnly(closedBoxes, boxType);
    Engine::ShowOnly(openedBoxes, boxType);
}

void PanelHintStageReward::SetMode(Mode mode) {
    hintNumActor->Stop();
    hintNumActor->Init(GetCurItemCount(rewardType));
    rewardCoin->SetActive(rewardType == PuzzleRewardType::Coin);
    receiveBtnMarkCoin->SetActive(rewardType == PuzzleRewardType::Coin);
    rewardHint->SetActive(rewardType == PuzzleRewardType::Hint);
    receiveBtnMarkHint->SetActive(rewardType == PuzzleRewardType::Hint);
    Engine::ShowOnly(modes, mode);
}

void PanelHintStageReward::Credit() const {
    if (rewardType == PuzzleRewardType::Coin) {
        UserStorage::Coin += rewardNum;
        GlobalData::RewardCoin += rewardNum;
        // A coin gift of zero is not traced, whereas the hint branch traces whatever the amount.
        if (rewardNum > 0)
            Vendor::TraceEvent(TraceEvent::get_coin, {{"count", rewardNum}, {"source", "PanelHintStageReward"}});
    } else if (rewardType == PuzzleRewardType::Hint) {
        UserStorage::Hint += rewardNum;
        // The publisher's reports know this key with its trailing blank.
        Vendor::TraceEvent(TraceEvent::get_item_str, {{"item", "hint"}, {"source ", "PanelHintStageReward"}});
    }
}

void PanelHintStageReward::SetStep(ActStep step) {
    Engine::ShowOnly(actSteps, step);
}

void PanelHintStageReward::OnFinishOpening() {
    PopupBase::OnFinishOpening();
    actSteps.at(0)->Play();

    // One icon per unit, up to the number of icons in the scene; a zero or negative amount
    // launches none.
    const int iconCount = std::clamp(rewardNum, 0, static_cast<int>(rewards.size()));
    remainHintNumForAct = rewardNum;
    // Rounded up, so that the icons together cover the whole gift. For 7 hints and 5 icons each
    // share is (7 + 4) / 5 = 2, and the arrivals add 2, 2, 2, 1 and 0.
    hintNumPerReward = iconCount > 0 ? (rewardNum + iconCount - 1) / iconCount : 0;
    SetClosingTimer(iconCount);
    SetStep(ActStep::Step_1);
    // A routine left from an earlier opening must not launch icons alongside the new one.
    actRoutine.Stop();
    actRoutine = StartRoutine(PlayIcons(iconCount));
}

Engine::Routine PanelHintStageReward::PlayIcons(int count) {
    // An earlier, larger gift may have left more icons active than this one uses.
    for (const Reward& reward : rewards)
        reward.SetActive(false);
    for (int i = 0; i < count; ++i) {
        // The first icon waits as well, so the third one starts 0.3 seconds after the routine
        // does.
        co_await Engine::Seconds(TWEEN_DELAY);
        const Reward& reward = rewards.at(i);
        reward.SetActive(true);
        reward.Play(rewardType);
        Engine::Sound::Play("SFX_UI_HintAppear");
        CallAfter(reward.GetTweenEndingTime() - COLLECT_SOUND_LEAD, [] { Engine::Sound::Play("SFX_UI_HintCollect"); });
    }
}

void PanelHintStageReward::SetClosingTimer(int iconCount) {
    // The last icon starts after iconCount delays: 0.5 seconds for five icons. The first icon's
    // flight time stands for them all, so the icons should share the same timing, and the list
    // needs at least one entry even when no icon flies.
    const float lastArrival = TWEEN_DELAY * static_cast<float>(iconCount) + rewards.at(0).GetTweenEndingTime();
    CallAfter(lastArrival + LINGER_SECONDS, [this] { CloseSelf(); });
}

void PanelHintStageReward::OnRewardActEnd() {
    // The shares were rounded up, so the last icons bring just what is left, possibly nothing.
    const int plus = std::min(remainHintNumForAct, hintNumPerReward);
    hintNumActor->Plus(plus, COUNT_SECONDS, {});
    remainHintNumForAct -= plus;
}
