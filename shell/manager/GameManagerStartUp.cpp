// The start of the main scene, and the events that the game manager follows from then on.
#include "shell/manager/GameManager.h"

#include "economy/awards/PlayerGetChecker.h"
#include "economy/bank/BankOpener.h"
#include "economy/daily/DailyPuzzleChecker.h"
#include "economy/daily/DailyPuzzleController.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "foundation/events/EventBus.h"
#include "platform/ads/AdsPlayControl.h"
#include "platform/ads/BannerCheck.h"
#include "platform/analytics/AnalyticManager.h"
#include "platform/social/NotificationControl.h"
#include "platform/social/ReviewControl.h"
#include "platform/trace/Vendor.h"
#include "play/board/BlockThemeInfos.h"
#include "play/board/GameBlockPool.h"
#include "play/coins/IngameCoinControl.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/PlayerInfos.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableCatComeBackReward.h"
#include "puzzle/tables/TableCatItem.h"
#include "puzzle/tables/TableLevelPack.h"
#include "puzzle/time/NextDayChecker.h"
#include "puzzle/time/NtpDateTime.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/cloud/GameStorage.h"
#include "shell/framework/BackButtonControl.h"
#include "shell/framework/GlobalData.h"
#include "shell/framework/PopupControl.h"
#include "shell/framework/SceneChanger.h"

namespace {

// Brings the game manager up and then follows global events. Creation publishes the shared
// instance and loads the settings; the start runs Init, opens the title and sets up the ads. Init
// also starts a routine that waits for the synchronized clock before the day watcher begins. The
// stored run date links that routine to the NextDay event: the routine leaves an earlier date
// alone, and the event replaces it with today.
const Engine::Registration<GameManager> registration;

constexpr float CLOCK_POLL_SECONDS = 0.1f;

void StoreTodayAsRunDate() {
    const Engine::DateTime now = TimeUtil::Now();
    UserStorage::RunTimeYear = now.Year();
    UserStorage::RunTimeDay = now.DayOfYear();
}

bool RunDateHasPassed() {
    const Engine::DateTime now = TimeUtil::Now();
    // Pairs compare the year first, so day 365 of one year comes before day 1 of the next. A
    // stored date equal to today or later gives false, so a clock that has gone back brings no new
    // day.
    return std::pair(UserStorage::RunTimeYear.Get(), UserStorage::RunTimeDay.Get()) <
           std::pair(now.Year(), now.DayOfYear());
}

// Writing the language applies it.
void InitLanguage() {
    UserStorage::Language = UserStorage::Language.Get();
}

} // namespace

// Init and the forwarding methods use these members without testing for null, so they must be
// filled in before OnStarted runs.
void GameManager::DeclareFields(Engine::Fields& fields) {
    fields.Add("bundleVersion", bundleVersion);
    fields.Add("sceneChanger", sceneChanger);
    fields.Add("popupControl", popupControl);
    fields.Add("playerInfos", playerInfos);
    fields.Add("blockThemeInfos", blockThemeInfos);
    fields.Add("playerGetChecker", playerGetChecker);
    fields.Add("gameBlockPool", gameBlockPool);
    fields.Add("adsPlayControl", adsPlayControl);
    fields.Add("gameController", gameController);
    fields.Add("dailyPuzzleController", dailyPuzzleController);
    fields.Add("reviewControl", reviewControl);
    fields.Add("gameStorage", gameStorage);
    fields.Add("dailyPuzzleChecker", dailyPuzzleChecker);
    fields.Add("bannerCheck", bannerCheck);
    fields.Add("coinControl", coinControl);
    fields.Add("bankOpener", bankOpener);
}

void GameManager::OnCreated() {
    // Set at creation, so that code going through GameManager::instance can reach the manager
    // before OnStarted.
    instance = this;
    gameSettings.Load("Settings/GameSettings");
}

void GameManager::OnStarted() {
    Init();
    // Until HandleClearStage has marked a first clear, the pictures are deleted at each start.
    if (!UserStorage::IsFirstStageCleared)
        DeleteProfilePictures();
    ChangeTo(SceneType::title);
    InitAds();
}

// The order matters: each service may use those before it, and the stored bundle version is read before it is replaced.
void GameManager::Init() {
    // Subscribed ahead of the services, so that events sent while they start up already reach the
    // handlers.
    EventBus::Subscribe(this, &GameManager::OnGameEvent_NoParam);
    EventBus::Subscribe(this, &GameManager::OnGameEvent);
    StartRoutine(CheckDateSynchronized());
    InitAttendance();
    InitLanguage();
    // Any difference from the stored version, up or down, asks for a fresh copy of the puzzle
    // database.
    InitTable(bundleVersion != UserStorage::BundleVersion);
    UserStorage::Init();
    popupControl->Init();
    playerInfos->Init();
    blockThemeInfos->Init();
    gameBlockPool->Init(GlobalData::BlockTheme());
    sceneChanger->Init();
    AnalyticManager::instance().Init();
    dailyPuzzleChecker->Init();
    bannerCheck->Init();
    NotificationControl::instance().Init();
    coinControl->Init();
    // Nothing has been muted yet; this applies the stored sound switches to the volumes.
    ResumeSound();
    // The callback is empty and the result is not awaited, so the start goes on whether or not the
    // login succeeds.
    LoginSocial({}, /*forceRetry=*/false);
    backButtonControl = Object().Add<BackButtonControl>();
    // Runs at every start, so AddItem has to cope with a cushion that the player already owns.
    UserStorage::AddItem(Constants::BASIC_CUSHION_ID_0);
    CheckNewModes();
    UserStorage::BundleVersion = bundleVersion;
    Vendor::TraceEvent(TraceEvent::menu_page);
}

void GameManager::InitTable(bool copyDatabaseAfresh) {
    TablePuzzle::instance().Init(TablePuzzle::FILE_NAME, copyDatabaseAfresh);
    TableLevelPack::instance().Init();
    TableStage::instance().Set();
    TableCat::instance().Init();
    TableCatComeBackReward::instance().Init();
    TableCatItem::instance().Init();
}

Engine::Routine GameManager::CheckDateSynchronized() {
    // The wait suspends this routine and not Init. While the clock stays unsynchronized, the day
    // watcher is not started.
    while (!NtpDateTime::instance().DateSynchronized())
        co_await Engine::Seconds(CLOCK_POLL_SECONDS);
    // An earlier run date is left for the watcher to find, so that a day that began while the game was closed counts.
    if (!RunDateHasPassed())
        StoreTodayAsRunDate();
    // Started only once the run date is settled, so that a first run has a date to compare with.
    NextDayChecker::instance().Init();
}

void GameManager::InitAttendance() {
    // Granted once per profile. If the clock is not yet synchronized, the flag stays set and the
    // next start tries again.
    if (NtpDateTime::instance().DateSynchronized() && UserStorage::FirstAttendance) {
        UserStorage::FirstAttendance = false;
        UserStorage::Attendance = true;
    }
}

void GameManager::CheckNewModes() {
    // A stored version of 0 means that no start has yet reached the end of Init, so all the packs
    // present now are put down as old.
    if (UserStorage::BundleVersion == 0)
        UserStorage::OldModes = TableLevelPack::instance().GetAllLevelIdsExceptDaily();
}

void GameManager::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::ChangeNoAds || type == GameEventType::BannerLoaded) {
        Engine::Log::Info(fmt::format("[trel] Event: {}", NameOf(type)));
        bannerCheck->UpdateBannerPosition();
    } else if (type == GameEventType::NextDay) {
        UserStorage::Attendance = true;
        // One event adds one day, however many days lie between the stored date and today.
        UserStorage::PlayDays += 1;
        // Moves the stored date up to today, so that RunDateHasPassed turns false and the same day
        // is not counted twice.
        StoreTodayAsRunDate();
    }
}

void GameManager::OnGameEvent(GameEventType type, const EventParam& param) {
    // The handler is subscribed at the top of Init but the back button control is added near its
    // end, so a scene change may arrive before there is one.
    if (type == GameEventType::ChangeScene && backButtonControl)
        backButtonControl->Init(param.As<SceneType>());
    else if (type == GameEventType::ClosePanel)
        GoOnAfterRewardVideo();
}
