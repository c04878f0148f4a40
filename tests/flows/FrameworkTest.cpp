/*
 * Pins down the order in which popups open, close and report it, what the back key does, and how
 * days of play are counted. A listener component writes the bus events down as text, and close
 * actions may write to the same list, so that one comparison covers the whole sequence. The last
 * test starts the game several times on one save folder with different dates.
 */
#include "foundation/events/EventBus.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/BackButtonControl.h"
#include "shell/framework/PopupControl.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Writes down what the bus says about popups.
struct PopupEvents : Engine::Component {
    std::vector<std::string> heard;

    void OnCreated() override { EventBus::Subscribe(this, &PopupEvents::OnGameEvent); }
    // Events that carry anything but a popup type are skipped. The others become lines such as
    // "OpenPanel exitGame".
    void OnGameEvent(GameEventType type, const EventParam& param) {
        if (param.Is<PopupType>())
            heard.push_back(fmt::format("{} {}", NameOf(type), param.ToString()));
    }
};

// The reference points into the component, so it is good only while the listener object lives.
// Call this after the game is created and before the first popup opens, or that opening is missed.
std::vector<std::string>& Listen() {
    return Engine::SceneObject::Create("Listener").Add<PopupEvents>().heard;
}

TEST(Popups, TheNextOfAChainOpensBeforeTheLastReportsItsClose) {
    GameDriver game;
    auto& heard = Listen();
    game.Manager().OpenPopup(PopupType::exitGame, [&] { game.Manager().OpenNotice("Next"); });
    EXPECT_TRUE(game.Manager().IsScreenBlocked());
    game.TapWhenReady("exitGame/BtnStay");

    // The close action runs before either report of the close, so the next popup is already open
    // when listeners hear that the last has gone.
    EXPECT_THAT(heard,
                ElementsAre("OpenPanel exitGame", "OpenPanel notice", "CloseEndPanel exitGame", "ClosePanel exitGame"));
    game.WaitForPopup(PopupType::notice);
}

TEST(Popups, ATweenedCloseLeavesTheStackAtOnceAndAnswersAtItsEnd) {
    GameDriver game;
    auto& heard = Listen();
    // Writing into the listener's own list places the close action among the bus events. Here it
    // comes between the two reports, unlike in the test above, where both follow it.
    game.Manager().OpenPopup(PopupType::exitGame, [&] { heard.push_back("onClose"); });
    game.Step(5);
    game.Manager().ClosePopup(PopupType::exitGame);
    // The popup no longer counts as open, though it stays visible until its closing tween ends.
    EXPECT_FALSE(game.Manager().IsPopupOpening());
    EXPECT_TRUE(game.IsShown("exitGame"));

    game.Settle();
    EXPECT_FALSE(game.IsShown("exitGame"));
    EXPECT_THAT(heard, ElementsAre("OpenPanel exitGame", "ClosePanel exitGame", "onClose", "CloseEndPanel exitGame"));
}

// The inner popup is of the type just being closed, so that type must be free again before the
// action runs. Only the inner close is counted: 0 after the first tap, 1 after the second.
TEST(Popups, ACloseActionMayOpenTheSamePopupAgain) {
    GameDriver game;
    int closes = 0;
    game.Manager().OpenPopup(PopupType::notice,
                             [&] { game.Manager().OpenPopup(PopupType::notice, [&] { ++closes; }); });
    game.TapWhenReady("notice/BtnOK");
    EXPECT_EQ(closes, 0);
    game.TapWhenReady("notice/BtnOK");
    EXPECT_EQ(closes, 1);
}

TEST(Popups, ALaterOneShieldsAnEarlierAndNoneOpensTwice) {
    GameDriver game;
    GameManager& manager = game.Manager();
    manager.OpenNotice("First");
    manager.OpenNotice("Second");
    EXPECT_EQ(game.Text("notice/Message"), "Second");
    // The answer may be nullptr, as here with the notice open, while the exit popup below opens
    // over the same notice.
    EXPECT_EQ(manager.OpenPopup(PopupType::shop), nullptr);

    manager.OpenPopup(PopupType::exitGame);
    game.Settle();
    EXPECT_THAT(game.Popups().OpenTypes(), ElementsAre(PopupType::notice, PopupType::exitGame));
    EXPECT_FALSE(game.CanTap("notice/BtnOK"));
    EXPECT_TRUE(game.CanTap("exitGame/BtnStay"));
}

TEST(BackKey, OnAScreenOfOptionsItClosesThePopupOnTopAndThenGoesToTheTitle) {
    GameDriver game(Save().AtStage(1, 10));
    game.Manager().ChangeToSelectStage(1);
    game.WaitForScreen(SceneType::SelectStage);
    game.TapWhenReady("SelectStage/BtnOption");
    game.WaitForPopup(PopupType::option);

    BackButtonControl::HandleBackBtn_Option();
    // The first press must have run its course before the second, since each press takes just one
    // step back.
    game.Settle();
    EXPECT_EQ(game.TopPopup(), PopupType::none);
    EXPECT_EQ(game.Screen(), SceneType::SelectStage);

    BackButtonControl::HandleBackBtn_Option();
    game.WaitForScreen(SceneType::title);
}

// From the 13th to the 20th adds one day, not seven. Going back to the 15th adds none, but it
// becomes the day to compare with, so the 16th counts again although it is before the 20th.
TEST(RunDate, OnlyALaunchOnALaterDayCountsAsOneNewDay) {
    const TemporaryFolder save;
    const struct {
        int dayOfMarch;
        int playDays;
    } launches[] = {{12, 1}, {12, 1}, {13, 2}, {20, 3}, {15, 3}, {16, 4}};
    for (const auto& launch : launches) {
        EarlierLaunch([&] {
            GameDriver game({}, {.driver = {.folder = save.Path(), .clock = {2025, 3, launch.dayOfMarch, 10, 0, 0}},
                                 .trustedTime = true});
            game.Wait(3);
            EXPECT_EQ(UserStorage::PlayDays.Get(), launch.playDays) << "on day " << launch.dayOfMarch;
        });
    }
}

} // namespace
