/*
 * Brings up a video offer during play. A CreatePuzzle event clears whatever is left of the last
 * offer, counts the start and schedules one randomly chosen item after a random delay, while
 * ClearLevel only clears. From then on the item runs by itself: its fill tweens take it away
 * again, and a press travels through the button's callback to the outer component, which plays the
 * video and gives the reward. Init has to run before the first offer, because it connects those
 * callbacks.
 */
#include "platform/ads/InGameRewardAdButton.h"

#include "engine/animation/Tweener.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/scene/ShowOnly.h"
#include "foundation/events/EventBus.h"
#include "foundation/math/MathUtil.h"
#include "foundation/settings/Constants.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "platform/trace/Vendor.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

namespace {

const Engine::Registration<InGameRewardAdButton> registration;
const Engine::Registration<InGameRewardAdButton::Item> itemRegistration;
const Engine::Registration<InGameRewardAdButton::ProgressColorBar> barRegistration;

constexpr int FULL_LEVEL = 3;
constexpr float FULL_ABOVE = 0.6f;
constexpr float HALF_FULL_ABOVE = 0.3f;

// The upper bound of GetRandom is exclusive, so three entries give 0, 1 or 2. The list needs at
// least one entry, as an empty one has no valid index.
template <class T>
int RandomIndex(const std::vector<T>& list) {
    return MathUtil::GetRandom(0, static_cast<int>(list.size()));
}

} // namespace

void InGameRewardAdButton::Item::DeclareFields(Engine::Fields& fields) {
    fields.Add("tweenPos", tweenPos);
    fields.Add("btn", btn);
    fields.Add("characters", characters);
    fields.Add("tweenFills", tweenFills);
}

void InGameRewardAdButton::Item::Init(std::function<void(PuzzleRewardType)> onClick) {
    btn->Init(std::move(onClick));
    // With several fill tweens, the first to finish takes the offer away.
    for (const auto& tween : tweenFills)
        tween->onFinished = [this] { HideOffer(); };
}

void InGameRewardAdButton::Item::ShowOffer() {
    // Setting Random draws hint or coin anew for this appearance, even if the last offer was never
    // pressed.
    btn->SetRewardType(PuzzleRewardType::Random);
    btn->Show();
    Engine::ShowOnly(characters, RandomIndex(characters));
    tweenPos->Restart();
    for (const auto& tween : tweenFills)
        tween->Restart();
}

void InGameRewardAdButton::Item::HideOffer() {
    btn->Hide();
    tweenPos->SetEnabled(false);
}

void InGameRewardAdButton::ProgressColorBar::DeclareFields(Engine::Fields& fields) {
    fields.Add("setColors", setColors);
}

void InGameRewardAdButton::ProgressColorBar::OnActivated() {
    _sprite = Object().Get<Engine::Sprite>();
    _sprite->fill = 1;
    _onColorFilling = true;
    SetLevel(FULL_LEVEL);
}

// The bounds are exclusive: a fill of 0.7 gives level 3, 0.6 gives 2 and 0.3 gives 1. At 0 the
// flag drops, and updates do nothing more until OnActivated raises it again.
void InGameRewardAdButton::ProgressColorBar::OnUpdate() {
    if (!_onColorFilling)
        return;
    const float fill = _sprite->fill;
    _onColorFilling = fill > 0;
    // An empty bar takes the colour that it will next be shown in.
    if (fill > FULL_ABOVE || !_onColorFilling)
        SetLevel(FULL_LEVEL);
    else
        SetLevel(fill > HALF_FULL_ABOVE ? 2 : 1);
}

// A level without an entry falls back to entry 0. The list must not be empty, since at(0) would
// then throw.
void InGameRewardAdButton::ProgressColorBar::SetLevel(int level) {
    _sprite->color = setColors.at(level < std::ssize(setColors) ? level : 0);
}

void InGameRewardAdButton::DeclareFields(Engine::Fields& fields) {
    fields.Add("items", items);
}

void InGameRewardAdButton::Init() {
    for (const auto& item : items)
        item->Init([this](PuzzleRewardType rewardType) { OnClick_AD(rewardType); });
}

void InGameRewardAdButton::OnActivated() {
    EventBus::Subscribe(this, &InGameRewardAdButton::OnGameEvent);
}

void InGameRewardAdButton::OnDeactivated() {
    EventBus::Unsubscribe(this, &InGameRewardAdButton::OnGameEvent);
}

void InGameRewardAdButton::OnGameEvent(GameEventType type) {
    if (type != GameEventType::CreatePuzzle && type != GameEventType::ClearLevel)
        return;
    // Both events end the visible offer and the waiting one, so neither carries over into the next
    // puzzle.
    AllHideButton();
    StopTimer();
    if (type == GameEventType::ClearLevel)
        return;
    if (IsNoFirstStageOfBeginner())
        ++stagePlayCount;
    if (stagePlayCount >= COUNT_FOR_SHOWING)
        ShowRewardButton();
}

void InGameRewardAdButton::OnClick_AD(PuzzleRewardType rewardType) {
    const std::string tag = rewardType == PuzzleRewardType::Hint ? "ingame_Hint" : "ingame_Coin";
    // No failure action is passed, so an unsuccessful video leaves the offer up. The type is
    // captured by value because the button draws its next one as soon as this call returns.
    PlayRewardVideo(tag, AdLocation::cat_paw, [this, rewardType] {
        Vendor::TraceRewardEvent(TraceEvent::click_paw_rv, rewardType);
        AllHideButton();
        PanelHintStageReward::Give(rewardType, GameManager::instance->GetRewardNumRandomly(rewardType));
    });
}

void InGameRewardAdButton::ShowRewardButton() {
    pendingShow = CallAfter(static_cast<float>(GetShowTiming()), [this] {
        items.at(RandomIndex(items))->ShowOffer();
        // The count is reset when the offer appears, not when it is scheduled. If a puzzle is
        // cleared 5 seconds into an 8 second delay, the count stays at 1 and the next start
        // schedules again.
        stagePlayCount = 0;
    });
}

void InGameRewardAdButton::AllHideButton() {
    for (const auto& item : items)
        item->HideOffer();
}

int InGameRewardAdButton::GetShowTiming() {
    // The added 1 makes the maximum itself reachable.
    return MathUtil::GetRandom(SHOW_TIMING_MIN, SHOW_TIMING_MAX + 1);
}

// False only for the start puzzle of the beginner level's pack, which therefore does not count
// towards an offer.
bool InGameRewardAdButton::IsNoFirstStageOfBeginner() {
    if (GlobalData::CurLevelID != Constants::LEVEL_ID_BEGIN)
        return true;
    const int pack = TableLevelPack::instance().GetLevelPack(GlobalData::CurLevelID);
    return GlobalData::CurPuzzleID != TablePuzzle::instance().GetStartPuzzleID(pack);
}
