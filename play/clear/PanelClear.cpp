/*
 * Shows the result of a cleared stage as a chain of acts. Set banks the found coins, then starts
 * the stars and the bonus gauge together; the friendship gauge follows once the star timer runs
 * out, and its end closes the chain through OnOpeningActEnd. The coins are counted apart, when the
 * panel has finished opening. SkipAct takes everything to its end at once. Init must run before
 * Set, since it gathers the tweens and sounds of each star, and the star lists share one index.
 */
#include "play/clear/PanelClear.h"

#include "economy/daily/DailyPuzzleButton.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/components/SoundTriggerPlay.h"
#include "platform/content/ContentManager.h"
#include "platform/trace/Vendor.h"
#include "play/clear/ClearBonusView.h"
#include "play/clear/GaugeActor.h"
#include "play/coins/NumberPlusActor.h"
#include "play/stage/GameController.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableCat.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"

#include <algorithm>
#include <cmath>

static const Engine::Registration<PanelClear> registration;

namespace {

constexpr float COIN_COUNT_SECONDS = 0.5f;
constexpr float FRIENDSHIP_SECONDS = 1;
// Of the first pack. The daily puzzle is not offered before it is cleared.
constexpr int STAGE_BEFORE_DAILY = 4;
constexpr std::string_view PURRING_CLIP = "LAniCatIdle_downIdle";

// Runs at every Set, so a clear must be set only once or its coins are added twice. SearchedCoin
// is left standing, as GetGainedCoin still needs it for the display.
void BankFoundCoins() {
    UserStorage::Coin += GlobalData::SearchedCoin;
    if (GlobalData::SearchedCoin > 0)
        Vendor::TraceEvent(TraceEvent::get_coin, {{"count", GlobalData::SearchedCoin}, {"source", "PanelClear"}});
}

} // namespace

void PanelClear::DeclareFields(Engine::Fields& fields) {
    PanelClearBase::DeclareFields(fields);
    fields.Add("stars", stars);
    fields.Add("starParticles", starParticles);
    fields.Add("btnStages", btnStages);
    fields.Add("stageButtonDesc", stageButtonDesc);
    fields.Add("btnReplay", btnReplay);
    fields.Add("replaytButtonDesc", replaytButtonDesc);
    fields.Add("btnDailyPuzzle", btnDailyPuzzle);
    fields.Add("tweenDailyPuzzle", tweenDailyPuzzle);
    fields.Add("gainedCoinActor", gainedCoinActor);
    fields.Add("catPivot", catPivot);
    fields.Add("lblFriendShipProgress", lblFriendShipProgress);
    fields.Add("friendShipGaugeActor", friendShipGaugeActor);
    fields.Add("clearBonusView", clearBonusView);
    fields.Add("titleRescue", titleRescue);
    fields.Add("titleComeBack", titleComeBack);
}

void PanelClear::Init(PopupType type) {
    PanelClearBase::Init(type);
    InitStar();
    btnDailyPuzzle->Init([this] { CloseSelf(); });
    btnStages->onClick = [this] { OnClick_Stages(); };
    btnReplay->onClick = [this] { OnClick_Replay(); };
}

// Fills both lists in the order of stars, so index i means the same star throughout. Both are
// added to, so this should run once.
void PanelClear::InitStar() {
    for (const auto& star : stars) {
        const std::vector<Engine::Tweener*> tweens = star->FindAllBelow<Engine::Tweener>(Engine::Search::All);
        tweensForStar.emplace_back(tweens.begin(), tweens.end());
        soundsForStar.emplace_back(star->GetBelow<SoundTriggerPlay>(Engine::Search::All));
    }
}

void PanelClear::Open(Action onFinishOpening, Action onClose) {
    PanelClearBase::Open(std::move(onFinishOpening), std::move(onClose));
    // Counts openings, whether or not the daily button shows, for SetDailyPuzzle to compare.
    ++openCountForDaily;
}

// starNum must be from 1 to the number of stars: with 0, the lookup at starNum - 1 throws. It is
// stored before the steps below, as the bonus gauge, the friendship gauge and the stars all read
// it.
void PanelClear::Set(int totalMove, int starNum, int /*addedStarNum*/, Tarnex::GameClearResult result,
                     bool hideBtnDaily, Action onOpeningActEnd, ButtonAction onClickStages, ButtonAction onClickNext,
                     ButtonAction onClickReplay) {
    PanelClearBase::Set(totalMove, result, std::move(onOpeningActEnd), std::move(onClickNext));
    BankFoundCoins();
    this->starNum = starNum;
    this->onClickStages = std::move(onClickStages);
    this->onClickReplay = std::move(onClickReplay);

    SetTitle();
    gainedCoinActor->Stop();
    // The coins stand at 0 until OnFinishOpening counts them up.
    gainedCoinActor->Init(0);
    SetCat();
    SetDailyPuzzle(hideBtnDaily);
    // No callback is given, because the stars carry the chain on.
    SetClearBonusView({});
    SetFriendShipProgress(UserStorage::CurPlayer);
    SetStars(
        [this] { ActFriendShipProgress(UserStorage::CurPlayer, FRIENDSHIP_SECONDS, [this] { OnOpeningActEnd(); }); });
}

void PanelClear::OnFinishOpening() {
    PanelClearBase::OnFinishOpening();
    SetGainedCoin();
}

void PanelClear::SetTitle() {
    titleRescue->SetActive(!GlobalData::IsRunAwayPlayer);
    titleComeBack->SetActive(GlobalData::IsRunAwayPlayer);
}

void PanelClear::SetCat() {
    // The cat of the previous showing goes first, or the two would stand on the same pivot.
    if (!catPivot->Children().empty())
        catPivot->Children().front()->Destroy();
    Engine::SceneObject& cat = GameManager::instance->CreatePlayerForUI(UserStorage::CurPlayer, *catPivot);

    auto& animation = cat.GetBelow<Engine::Animation>();
    animation.GetState(PURRING_CLIP).wrapMode = Engine::WrapMode::loop;
    animation.Play(PURRING_CLIP);
    ContentManager::CreateCatDecoration(panelClearCats, cat, UserStorage::CurPlayer);
}

// The button shows once the early stage is cleared, whatever hide says; hide only holds back its
// tween. The count is then kept, so a later opening can still play it.
void PanelClear::SetDailyPuzzle(bool hide) {
    btnDailyPuzzle->Show(TableStage::instance().IsCleared(Constants::LEVEL_ID_BEGIN, STAGE_BEFORE_DAILY));
    tweenDailyPuzzle->ResetToBeginning();
    if (!hide && openCountForDaily >= OPEN_COUNT_DAILY_BASE) {
        openCountForDaily = 0;
        PlayTween(*tweenDailyPuzzle);
    } else {
        // SkipAct takes an enabled tween for one that is playing.
        tweenDailyPuzzle->SetEnabled(false);
    }
}

void PanelClear::SetClearBonusView(Action onEnd) {
    // The stored count already includes this clear. If it is 5 and a clear adds 1, the gauge
    // starts at 4 and grows to 5.
    clearBonusView->Set(UserStorage::GetClearCount() - Constants::CLEAR_BONUS_ADD_VALUE);
    clearBonusView->Act(GetActEndTime(), std::move(onEnd));
}

// The first tween of the last earned star sets the time, so the bonus gauge fills as that star
// lands: a delay of 0.6 and a duration of 0.3 give 0.9 seconds.
float PanelClear::GetActEndTime() const {
    const Engine::Tweener& landing = *tweensForStar.at(starNum - 1).at(0);
    return landing.delay + landing.duration;
}

void PanelClear::SetStars(Action onEnd) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        const bool earned = i < starNum;
        stars[i]->SetActive(earned);
        starParticles.at(i)->SetActive(earned);
        if (earned) {
            PlayTweens(tweensForStar[i]);
            PlaySound(*soundsForStar[i]);
        }
    }
    // Only the last earned star is timed, so the others are expected to be done by then. The timer
    // is kept for SkipAct to stop.
    starActEndTimer = CallAfter(GetTweenDuration(tweensForStar.at(starNum - 1)), std::move(onEnd));
}

void PanelClear::SkipAct() {
    for (const auto& particle : starParticles)
        particle->Hide();
    for (const Tweens& tweens : tweensForStar)
        SkipTweens(tweens);
    // Left running, the timer would start the friendship act after the skip and end the chain a
    // second time.
    starActEndTimer.Stop();

    clearBonusView->SkipAct();
    friendShipGaugeActor->SkipAct();
    // The skipped gauge does not touch the text, so it is written here. At the top level the label
    // keeps its "MAX".
    if (const int catID = UserStorage::CurPlayer; !UserStorage::IsCatLevelMax(catID))
        SetFriendShipProgressText(UserStorage::GetFriendShip(catID), GetFriendShipTotalValue(catID));

    gainedCoinActor->Stop();
    gainedCoinActor->Init(GetGainedCoin());
    if (tweenDailyPuzzle->IsEnabled())
        SkipTween(*tweenDailyPuzzle);
    OnOpeningActEnd();
}

void PanelClear::StopAllSound() {
    for (const auto& sound : soundsForStar)
        StopSound(*sound);
}

// The figure to show, not a sum to bank: BankFoundCoins adds only the found part to the profile.
int PanelClear::GetGainedCoin() {
    return GlobalData::RewardCoin + GlobalData::SearchedCoin;
}

// May be called again when the reward has grown. A count under way jumps to its target, and only
// the rest is added: with 15 shown and 35 gained, it counts 20 more. With nothing new the number
// stays.
void PanelClear::SetGainedCoin() {
    gainedCoinActor->Stop();
    gainedCoinActor->Init(gainedCoinActor->GetTargetNumber());
    const int uncounted = GetGainedCoin() - static_cast<int>(gainedCoinActor->GetCurNumber());
    if (uncounted > 0)
        gainedCoinActor->Plus(uncounted, COIN_COUNT_SECONDS, {});
}

void PanelClear::OnGameEvent(GameEventType type, const EventParam& param) {
    PanelClearBase::OnGameEvent(type, param);
    if (type == GameEventType::ClosePanel)
        OnClosePanel(param.As<PopupType>());
}

void PanelClear::OnClosePanel(PopupType type) {
    // The coins are left alone while the star reward popup is there.
    if (type == PopupType::hintStageReward && !GameManager::instance->GetOpeningPopup(PopupType::starReward))
        SetGainedCoin();
}

// A cat that the player has is measured against its next level, and one still to be won against
// the price of getting it.
int PanelClear::GetFriendShipTotalValue(int catID) {
    const TableCat& cats = TableCat::instance();
    return UserStorage::HasCat(catID) ? cats.GetLevelUpValue(catID) : cats.GetObtainValue(catID);
}

void PanelClear::SetFriendShipProgress(int catID) {
    if (UserStorage::IsCatLevelMax(catID)) {
        lblFriendShipProgress->SetText("MAX");
        friendShipGaugeActor->ReadyAct(1, 1);
        return;
    }
    const int after = UserStorage::GetFriendShip(catID);
    // The stored friendship already holds this clear's stars, a point for each. With 12 stored, 3
    // stars and a total of 20, the text starts at "9/20" and the gauge runs from 0.45 to 0.6.
    const int before = after - starNum;
    const int total = GetFriendShipTotalValue(catID);
    SetFriendShipProgressText(before, total);
    friendShipGaugeActor->ReadyAct(static_cast<float>(before) / total, static_cast<float>(after) / total);
}

void PanelClear::ActFriendShipProgress(int catID, float duration, Action onActEnd) {
    // The gauge is full already, but the callback must still run, or the opening would not end.
    if (UserStorage::IsCatLevelMax(catID)) {
        Engine::Call(onActEnd);
        return;
    }
    const int total = GetFriendShipTotalValue(catID);
    friendShipGaugeActor->Act(
        duration,
        [this, total](float value) { SetFriendShipProgressText(static_cast<int>(std::ceil(total * value)), total); },
        [this, catID, total, onActEnd] {
            // The stored value replaces the last rounded step, which could be one too high.
            SetFriendShipProgressText(UserStorage::GetFriendShip(catID), total);
            Engine::Call(onActEnd);
        });
}

void PanelClear::SetFriendShipProgressText(int value, int total) {
    lblFriendShipProgress->SetText(fmt::format("{}/{}", value, total));
}

bool PanelClear::IsMaxLevel() {
    return GameController::IsMaxLevel(GlobalData::CurLevelID);
}

// A pack that this clear has earned stays locked until the end of the chain announces it, and Next shows then.
bool PanelClear::IsNextLocked() const {
    return !GameController::IsNextStageOpen(GlobalData::CurLevelID, GlobalData::CurPuzzleID);
}

bool PanelClear::IsButtonsDisabled() const {
    // One button answers for all, as SetButtonsActive switches them together.
    return !btnStages->IsLive();
}

void PanelClear::SetButtonsActive(bool enabled) {
    PanelClearBase::SetButtonsActive(enabled);
    btnStages->Show(enabled);
    stageButtonDesc->SetActive(enabled);
    btnReplay->Show(enabled);
    replaytButtonDesc->SetActive(enabled);
}

void PanelClear::OnClick_Stages() {
    // A click that arrives while the buttons are off is dropped before it is traced or passed on.
    if (IsButtonsDisabled())
        return;
    Vendor::TraceStageEvent(TraceEvent::click_level_choice_str);
    Engine::Call(onClickStages, popupType, watchAds);
}

void PanelClear::OnClick_Replay() {
    if (IsButtonsDisabled())
        return;
    Vendor::TraceStageEvent(TraceEvent::click_retrypass_str);
    Engine::Call(onClickReplay, popupType, watchAds);
}
