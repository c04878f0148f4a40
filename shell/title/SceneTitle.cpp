/*
 * Drives the title screen: Init wires the buttons, Enter brings the screen up to date with the
 * player's progress, and Exit stops what must not run elsewhere. Progress is read from UserStorage
 * and TableStage on each visit, which is why visibility is decided in Enter. Due rewards are then
 * worked through as a chain of steps, after the attendance popup if that is to open. While the
 * screen is up, closing panels brings the cat and the guide marks up to date through OnGameEvent.
 */
#include "shell/title/SceneTitle.h"

#include "economy/cats/CatOutfit.h"
#include "economy/cats/CatProfileView.h"
#include "economy/daily/DailyPuzzleButton.h"
#include "economy/membership/MembershipButton.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UiButton.h"
#include "foundation/text/LogWrapper.h"
#include "foundation/timing/AnimationEndListener.h"
#include "foundation/timing/RoutineUtil.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/RewardAdButton.h"
#include "platform/ads/RewardVideo.h"
#include "platform/content/ContentManager.h"
#include "platform/social/SocialControl.h"
#include "platform/trace/Vendor.h"
#include "play/reward/PanelHintStageReward.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "puzzle/time/NtpDateTime.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/Chain.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "shell/widgets/NewCatGuide.h"

#include <algorithm>

namespace {

const Engine::Registration<SceneTitle> registration;

constexpr int SILHOUETTE_CUSHION_ID = 1;
// The stage of the first pack whose clear opens the daily puzzle.
constexpr int DAILY_PUZZLE_UNLOCK_STAGE = 4;
constexpr float ATTENDANCE_DELAY_SECONDS = 0.3f;

// The pack that the player was last in, then the other open ones from the last to the first.
std::vector<int> LevelsToResume() {
    const int current = UserStorage::CurLevelID;
    std::vector<int> levels = GameManager::instance->GetUnlockedLevelIDs();
    // Taking the current pack out and adding it at the end makes it first after the reversal,
    // without listing it twice. With open packs 1, 2, 3 and current pack 2, the list goes {1, 3},
    // {1, 3, 2}, {2, 3, 1}.
    std::erase(levels, current);
    levels.push_back(current);
    std::ranges::reverse(levels);
    return levels;
}

} // namespace

void SceneTitle::DeclareFields(Engine::Fields& fields) {
    // This override replaces the base's version, so the base's own fields must be declared from
    // here.
    SceneBase::DeclareFields(fields);
    fields.Add("btnStartPlay", btnStartPlay);
    fields.Add("btnRecord", btnRecord);
    fields.Add("btnOption", btnOption);
    fields.Add("btnShop", btnShop);
    fields.Add("btnPlayerSelect", btnPlayerSelect);
    fields.Add("btnLevelSelect", btnLevelSelect);
    fields.Add("btnAttendance", btnAttendance);
    fields.Add("btnRewardAD", btnRewardAD);
    fields.Add("btnDailyPuzzle", btnDailyPuzzle);
    fields.Add("btnMembership", btnMembership);
    fields.Add("catProfileView", catProfileView);
    fields.Add("profilePivot", profilePivot);
    fields.Add("noCatMark", noCatMark);
    fields.Add("tutoStart", tutoStart);
    fields.Add("animNewCat", animNewCat);
    fields.Add("widNewCat", widNewCat);
    fields.Add("widNewDeco", widNewDeco);
    fields.Add("widNewLevel", widNewLevel);
}

void SceneTitle::Init() {
    SceneBase::Init();
    btnRecord->Hide();
    catProfileView->Init(*profilePivot);

    btnStartPlay->onClick = OnClick_StartPlayFromTitle;
    btnRecord->onClick = OnClick_Record;
    btnOption->onClick = OnClick_Option;
    btnShop->onClick = OnClick_Shop;
    btnPlayerSelect->onClick = OnClick_PlayerSelect;
    btnLevelSelect->onClick = OnClick_LevelSelect;
    btnAttendance->onClick = OnClick_Attendance;

    btnRewardAD->SetRemainTime(AD_REWARD_MINUTE);
    // The button hands the handler a reward type, and the two counts below show what each type
    // would give.
    btnRewardAD->Init(OnClick_AD);
    btnRewardAD->SetCountCoin(GetRewardNum(PuzzleRewardType::Coin));
    btnRewardAD->SetCountHint(GetRewardNum(PuzzleRewardType::Hint));
    btnDailyPuzzle->Init();
}

void SceneTitle::Enter() {
    SceneBase::Enter();
    GameManager& manager = *GameManager::instance;
    StartAttendanceBtnChecker();
    SetButtonsActive();
    SetCatProfileView(GetCatIdForProfile());
    SetStartTutorial();

    if (CanShowAttendance()) {
        // The block is closed again by OpenAttendanceThenRewards 0.3 seconds later. The two calls
        // must stay paired on this path.
        manager.OpenBlock();
        CallAfter(ATTENDANCE_DELAY_SECONDS, [this] { OpenAttendanceThenRewards(); });
    } else {
        // Without the attendance popup, the rewards start at once. On the other branch they wait
        // for the popup's callback, so the chain is started from one place per visit.
        HandleRewards();
    }

    manager.TurnDailyPuzzle(true);
    // The first pack's music starts only when no tune is recorded as current, so coming back with
    // one already set does not start it over.
    if (GlobalData::CurBgmName.empty())
        manager.PlayBGM(TableLevelPack::instance().GetData(Constants::LEVEL_ID_BEGIN).Bgm);
    AnnounceEntered();
    UpdateNewCatAndDecoGuide();
}

void SceneTitle::Exit() {
    SceneBase::Exit();
    StopAttendanceBtnChecker();
    GameManager::instance->TurnDailyPuzzle(false);
}

void SceneTitle::OnGameEvent(GameEventType type, const EventParam& param) {
    // Other events are ignored. The parameter is read as a popup type, so this check has to come
    // before the conversion.
    if (type != GameEventType::ClosePanel)
        return;
    // The profile popup is the one whose closing redraws the cat; the guide marks are refreshed
    // after the closing of any panel.
    if (param.As<PopupType>() == PopupType::profile)
        SetCatProfileView(GetCatIdForProfile());
    UpdateNewCatAndDecoGuide();
}

void SceneTitle::SetButtonsActive() {
    const bool hasBegun = UserStorage::IsFirstStageCleared;
    for (const auto& button : {btnShop, btnAttendance, btnPlayerSelect, btnLevelSelect})
        button->Show(hasBegun);
    btnRewardAD->Show(hasBegun);
    btnMembership->Hide();
    // Both conditions must hold: the first stage is cleared, and so is stage 4 of the first pack.
    btnDailyPuzzle->Show(hasBegun &&
                         TableStage::instance().IsCleared(Constants::LEVEL_ID_BEGIN, DAILY_PUZZLE_UNLOCK_STAGE));
    ContentManager::BtnShopHandler(*this);
}

void SceneTitle::SetStartTutorial() {
    tutoStart->SetActive(!UserStorage::IsFirstStageCleared);
}

void SceneTitle::StartAttendanceBtnChecker() {
    // The task is kept so that Exit can stop the routine while it is still waiting for the date.
    crtAttendanceBtnChecker = StartRoutine(CheckAttendanceBtn());
}

Engine::Routine SceneTitle::CheckAttendanceBtn() {
    btnAttendance->Hide();
    // Looks again every half second, with no limit on the number of tries, so without a
    // synchronized date the routine keeps waiting until Exit stops it.
    while (!NtpDateTime::instance().DateSynchronized())
        co_await Tarnex::RoutineUtil::waitForMilliseconds500;
    btnAttendance->Show();
}

// Shows an owned cat dressed and in an idle animation. A cat that the player does not own appears
// as a black silhouette on a fixed cushion, with the no-cat mark switched on. Both branches set
// the mark, so it cannot linger from the previous cat.
void SceneTitle::SetCatProfileView(int catID) {
    const bool owned = UserStorage::HasCat(catID);
    noCatMark->SetActive(!owned);
    if (owned) {
        ShowDressedCat(*catProfileView, catID);
        catProfileView->LoopAnyIdleAni();
        return;
    }
    catProfileView->CreateCat(catID);
    catProfileView->SetColorBlack();
    catProfileView->CreateCushion(SILHOUETTE_CUSHION_ID);
    catProfileView->LoopAni(CatClip::AWAKE);
}

void SceneTitle::UpdateNewCatAndDecoGuide() {
    UpdateNewCatGuide();
    UpdateNewDecoGuide();
    UpdateNewLevelGuide();
}

void SceneTitle::UpdateNewCatGuide() {
    NewCatGuide::Update(*widNewCat, *animNewCat);
}

void SceneTitle::UpdateNewDecoGuide() {
    widNewDeco->SetActive(UserStorage::DecoGuideVisible);
}

void SceneTitle::UpdateNewLevelGuide() {
    widNewLevel->SetActive(UserStorage::MenuUnlockTip);
}

bool SceneTitle::CanShowAttendance() {
    // A non-empty record under the key of the first pack's stage 1 counts as having played. The
    // stored Attendance flag must be set as well.
    const bool hasPlayed = !UserStorage::GetString(TableStage::GetKey(Constants::LEVEL_ID_BEGIN, 1)).empty();
    return UserStorage::Attendance && hasPlayed;
}

void SceneTitle::OpenAttendanceThenRewards() {
    GameManager::instance->CloseBlock();
    GameManager::instance->OpenPopup(PopupType::attendance, [this] { HandleSubscription(HandleRewards); });
}

// Hides the membership button and runs the continuation straight away, so the rewards follow
// without a further step for the player.
void SceneTitle::HandleSubscription(const Action& onClose) {
    btnMembership->Hide();
    onClose();
}

void SceneTitle::HandleRewards() {
    const Engine::Handle<GameManager> manager = GameManager::instance;
    // The count is shared because the steps run later, after this function may have returned. The
    // lambdas read it when their turn comes, not when the list is built, so they see what it holds
    // by then.
    const auto newCats = std::make_shared<int>(0);
    // Each step must call next, or the steps after it do not run. The order matters for the steps
    // that read newCats: they come after NewCatStep, which is given the counter.
    RunChain({
        [=](Action next) { manager->HandleCatLevelUp(next); },
        manager->NewCatStep(newCats),
        [=](Action next) { manager->HandleRewardByCatCount(*newCats, next); },
        [=](Action next) { manager->HandleBankRewardToReceive(next); },
        [=](Action next) { manager->HandleReview(*newCats, next); },
        [=](Action next) { manager->HandleLevelUnlock([=](bool) { next(); }); },
    });
}

void SceneTitle::OnClick_StartPlayFromTitle() {
    AdsManager::instance().ShowBanner(AdLocation::title);
    Vendor::TraceEvent(TraceEvent::click_start);
    for (const int levelID : LevelsToResume()) {
        // A result of -1 means that the pack has nothing left to clear, and the search moves on.
        // With the order {2, 3, 1} and pack 2 finished, a puzzle found in pack 3 sets CurLevelID
        // to 3 before the game scene opens. The popup below is reached when no pack yields a
        // puzzle.
        if (const int puzzleID = TableStage::instance().GetNonClearedPuzzleID(levelID); puzzleID != -1) {
            GlobalData::CurLevelID = levelID;
            GameManager::instance->ChangeToGame(puzzleID);
            return;
        }
    }
    GameManager::instance->OpenPopup(PopupType::noticeAllLevelClear);
}

void SceneTitle::OnClick_LevelSelect() {
    // Cleared before leaving, so the new-level mark is gone at its next update.
    UserStorage::MenuUnlockTip = false;
    GameManager::instance->ChangeTo(SceneType::SelectLevel);
    Vendor::TraceEvent(TraceEvent::click_level_choice);
}

void SceneTitle::OnClick_PlayerSelect() {
    GameManager::instance->OpenPopup(PopupType::inventory);
    Vendor::TraceEvent(TraceEvent::click_cat_button);
}

void SceneTitle::OnClick_Attendance() {
    GameManager::instance->OpenPopup(PopupType::attendance);
}

void SceneTitle::OnClick_Option() {
    GameManager::instance->OpenPopup(PopupType::option);
}

void SceneTitle::OnClick_Shop() {
    GameManager::instance->OpenPopup(PopupType::shop);
}

void SceneTitle::OnClick_Record() {
    SocialControl::instance().ShowLeaderboard();
}

void SceneTitle::OnClick_AD(PuzzleRewardType rewardType) {
    LogWrapper::Log("[QB] Click Title AD");
    // The reward type is captured by value because the callback can run after this handler has
    // returned. The time is stored in the shared text format, and the count is looked up when the
    // reward is given.
    PlayRewardVideo("title", AdLocation::title, [rewardType] {
        UserStorage::RewardedTimeFromTitle = TimeUtil::Now().ToString(UserStorage::TIME_FORMAT);
        PanelHintStageReward::Give(rewardType, GetRewardNum(rewardType));
    });
}

int SceneTitle::GetRewardNum(PuzzleRewardType rewardType) {
    const GameManager& manager = *GameManager::instance;
    // Any type other than Hint gets the coin count.
    return rewardType == PuzzleRewardType::Hint ? manager.TitleAdRewardCountHint() : manager.TitleAdRewardCountCoin();
}
