// The dimming behind the popups, frame by frame, while a chain of them comes and goes.
#include "economy/packs/PanelThemePurchase.h"
#include "engine/scene/Scene.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/framework/GlobalData.h"
#include "shell/framework/PopupControl.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int FIRST_CAT = 1;

// The buttons that take each popup of the chains as a player would, or the back key where there is none.
constexpr std::string_view ANSWERS[] = {
    "attendance/BtnGetOn",      "comeBackConfirm/BtnReceive",  "clear/BtnSkip",
    "levelUp/BtnClose",         "playerReward/BtnOK",          "itemReward/BtnClose",
    "starReward/BtnStop",       "subscription/BtnClose",       "bank/BtnClose",
    "clearDailyPuzzle/BtnSkip", "levelUnlockConfirm/BtnLater",
};

// How much of the screen the popups' backdrops cover, and the desktop's card in front of them: the most opaque of those
// shown. Only the popups opened after `over` count, when it is open.
float Dimming(const GameDriver& game, PopupType over = PopupType::none) {
    std::vector<std::string> backdrops{"SystemCard/Backdrop"};
    const std::vector<PopupType>& open = game.Popups().OpenTypes();
    for (auto type = std::ranges::find(open, over) == open.end() ? open.begin() : std::ranges::find(open, over) + 1;
         type != open.end(); ++type)
        backdrops.push_back(fmt::format("{}/Backdrop", NameOf(*type)));
    float dimming = 0;
    for (const std::string& backdrop : backdrops) {
        if (game.IsShown(backdrop))
            dimming = std::max(dimming, game.Get(backdrop).Opacity());
    }
    return dimming;
}

// Answers the popups for a while, and notes the dimming of every frame drawn.
class DimmingWatch {
public:
    explicit DimmingWatch(GameDriver& game) : game(game) {
        game.WrapFrames([this](const Action& frame) {
            frame();
            frames.push_back(Dimming(this->game));
        });
    }
    ~DimmingWatch() { game.WrapFrames({}); }

    void AnswerFor(double seconds) {
        for (double waited = 0; waited < seconds; waited += PAUSE_SECONDS) {
            game.Wait(PAUSE_SECONDS);
            const auto answer =
                std::ranges::find_if(ANSWERS, [this](std::string_view path) { return game.CanTap(path); });
            if (answer != std::end(ANSWERS))
                game.Tap(*answer);
            else if (game.Manager().IsPopupOpening())
                game.Back();
        }
    }

    // Frames in which the screen, fully dimmed before and after, showed through.
    int Blinks() const {
        int blinks = 0;
        bool dimmed = false;
        bool lifted = false;
        for (const float dimming : frames) {
            if (dimming >= FULL) {
                blinks += dimmed && lifted;
                dimmed = true;
                lifted = false;
            } else if (dimming < HALF) {
                lifted = dimmed;
            }
        }
        return blinks;
    }

private:
    static constexpr double PAUSE_SECONDS = 1.5;
    static constexpr float FULL = 0.99f;
    static constexpr float HALF = 0.5f;

    GameDriver& game;
    std::vector<float> frames;
};

void MakeAwardsDue() {
    UserStorage::CurPlayer = FIRST_CAT;
    UserStorage::LevelUpCat(FIRST_CAT);
    UserStorage::AddCatFriendShip(FIRST_CAT, 12);
    UserStorage::TotalStar = 100;
}

TEST(Dimming, HoldsThroughTheChainOfAClear) {
    GameDriver game(Save().AtStage(1, 10));
    game.EnterStage(1, 10);
    MakeAwardsDue();
    UserStorage::Attendance = true;
    UserStorage::NoAds = true;
    UserStorage::SubsPopupOpenDate = TimeUtil::Now().Date().ToShortTimeString();
    GlobalData::IsRunAwayPlayer = true;
    while (UserStorage::GetClearCount() < game.Manager().GetClearCountForReward())
        UserStorage::AddClearCount();
    DimmingWatch watch(game);
    game.SolveStage();
    watch.AnswerFor(40);
    EXPECT_EQ(watch.Blinks(), 0);
}

TEST(Dimming, HoldsThroughTheChainOfTheTitle) {
    GameDriver game(Save().AtStage(1, 8).WithFriendship(FIRST_CAT, 12).With([] {
        MakeAwardsDue();
        UserStorage::Attendance = true;
        UserStorage::BankRewardToReceive = true;
    }));
    DimmingWatch watch(game);
    watch.AnswerFor(30);
    EXPECT_EQ(watch.Blinks(), 0);
}

TEST(Dimming, HoldsThroughTheChainOfADailyClear) {
    GameDriver game(Save().AtStage(1, 8));
    game.Manager().ChangeToDailyPuzzle();
    game.WaitForScreen(SceneType::DailyPuzzle);
    MakeAwardsDue();
    DimmingWatch watch(game);
    game.SolveStage();
    watch.AnswerFor(30);
    EXPECT_EQ(watch.Blinks(), 0);
}

// From the press of a video button, through the loading, the video and its end, to the gift: the popup that asked for
// the video stays dimmed, or the screen when nothing did.
TEST(Dimming, HoldsFromAVideoToItsGift) {
    const struct {
        PopupType where;
        std::function<void(GameDriver&)> pressVideo;
    } cases[] = {
        {PopupType::clear,
         [](GameDriver& game) {
             game.EnterStage(1, 10);
             game.SolveStage();
             game.WaitForPopup(PopupType::clear);
             game.Wait(1.6);
             game.Tap("clear/BtnReward");
         }},
        {PopupType::none, [](GameDriver& game) { game.TapWhenReady("title/BtnVideo"); }},
        {PopupType::attendance,
         [](GameDriver& game) {
             UserStorage::Attendance = true;
             game.Manager().OpenPopup(PopupType::attendance);
             game.TapWhenReady("attendance/BtnReward");
         }},
        {PopupType::themePurchase,
         [](GameDriver& game) {
             constexpr int EGYPT = 101;
             game.Manager().OpenPopup<PanelThemePurchase>(PopupType::themePurchase)->Set(EGYPT);
             game.TapWhenReady("themePurchase/Video");
         }},
        {PopupType::itemReward,
         [](GameDriver& game) {
             game.Manager().HandleItemRewardByCondition(2, "CatCount", {});
             game.TapWhenReady("itemReward/BtnAd");
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.where == PopupType::none ? "the title" : NameOf(row.where));
        EarlierLaunch([&] {
            GameDriver game(Save().AtStage(1, 10));
            row.pressVideo(game);
            // Until the gift has had the time to fade in.
            std::vector<float> frames;
            bool videoShown = false;
            int waitingAfterTheVideo = 0;
            for (int after = 15; after > 0; after -= !game.IsOpen(PopupType::adLoading)) {
                ASSERT_LT(frames.size(), 5u * 60) << "the video never ended";
                game.Step();
                frames.push_back(Dimming(game, row.where));
                videoShown = videoShown || game.IsShown("SystemCard");
                waitingAfterTheVideo += videoShown && game.IsShown("adLoading/Card");
            }
            EXPECT_EQ(waitingAfterTheVideo, 0) << "frames that said the video was on its way, after it had played";
            const auto lifted = std::ranges::find_if(frames, [](float dimming) { return dimming < 0.99f; });
            EXPECT_EQ(lifted, frames.end())
                << "the dimming lifted to " << *lifted << " in frame " << lifted - frames.begin() << " after the press";
        });
    }
}

} // namespace
