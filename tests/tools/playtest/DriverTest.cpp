/*
 * Tests the driver that plays the game from outside: taps, waits, the simulated clock, screenshots
 * and restarts. Most tests start it on a bare scene instead of the game and take a first step
 * before they look for objects. The restart tests run an earlier launch in a child process, so
 * that only what it saved reaches the driver under test.
 */
#include "tools/playtest/driver/Driver.h"

#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/ui/UiButton.h"
#include "tests/support/BareScene.h"
#include "tests/support/ChildProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The hidden "Go" stands before the visible one. "Shield" comes after "Under" at the same place
// and covers it. "Far" lies at 500, beyond the screen's edge at 360.
constexpr std::string_view BUTTONS = R"(
    <Object name="Popup" active="false">
      <Object name="Go"><BoxCollider size="80 80"/><UiButton sound=""/></Object>
    </Object>
    <Object name="Screen">
      <Object name="Go" x="200" y="300"><BoxCollider size="80 80"/><UiButton sound=""/></Object>
      <Object name="Far" x="500"><BoxCollider size="80 80"/></Object>
      <Object name="Under" y="-300"><BoxCollider size="80 80"/></Object>
      <Object name="Shield" y="-300"><BoxCollider size="200 200"/></Object>
    </Object>)";

TEST(Driver, TapsOnlyWhatAFingerCouldReach) {
    // 540 pixels show 720 units, so a tap has to convert its point by 0.75 to hit the button.
    Driver game(BareScene(BUTTONS, {.screen = {540, 1200}}));
    game.Step();
    int clicks = 0;
    game.Get("Screen/Go").Get<UiButton>().onClick = [&] { ++clicks; };
    // The bare name must find the visible button, although the hidden one comes first in the tree.
    game.Tap("Go");
    EXPECT_EQ(clicks, 1);

    const struct {
        const char* path;
        const char* complaint;
    } cases[] = {
        {"Popup/Go", "Popup/Go is hidden"},
        {"Under", "Shield is in the way"},
        {"Far", "off the screen"},
        {"UiCamera", "no collider"},
        {"Screen/Nothing", "there is no Screen/Nothing"},
    };
    // CanTap() answers without throwing where Tap() throws and says what is in the way.
    for (const auto& row : cases) {
        EXPECT_FALSE(game.CanTap(row.path));
        EXPECT_THAT([&] { game.Tap(row.path); }, ThrowsMessage<Error>(HasSubstr(row.complaint)));
    }
    EXPECT_THAT(game.Tappable(), testing::ElementsAre(game.Find("Go"), game.Find("Shield")));
}

TEST(Driver, FailsOnAnExceptionInTheGameAndOnAWaitInVain) {
    Driver game(BareScene(BUTTONS));
    game.Step();
    EXPECT_THAT([&] { game.WaitUntilShown("Popup", 2); }, ThrowsMessage<Error>(HasSubstr("Popup to show")));

    // The handler runs inside the driver's own frames, so its exception comes out of Tap().
    game.Get("Go").Get<UiButton>().onClick = [] { throw Error("broken"); };
    EXPECT_THAT([&] { game.Tap("Go"); }, ThrowsMessage<Error>(HasSubstr("broken")));
}

TEST(Driver, TheWallClockFollowsTheFramesAndRunsOnInTheBackground) {
    // The clock is given in local time, nine hours ahead of universal time. In a leap year, 45
    // seconds after 23:59:30 it is February 29.
    Driver game(BareScene("", {.clock = {2024, 2, 28, 23, 59, 30}, .timeZone = "KST-9"}));
    game.Wait(45);
    EXPECT_EQ(DateTime::Now().ToString(), "02/29/2024 00:00:15");
    EXPECT_EQ(DateTime::UtcNow().ToString(), "02/28/2024 15:00:15");

    // The jump moves only the wall clock. The pause of 60 seconds counts for RealElapsed(), 45 +
    // 60 = 105, but not for Elapsed(), which stays near 45.
    game.JumpClock(24h);
    game.Pause();
    game.Wait(60);
    game.Resume();
    EXPECT_EQ(DateTime::Now().ToString(), "03/01/2024 00:01:15");
    EXPECT_NEAR(Time::RealElapsed(), 105, 0.1);
    EXPECT_NEAR(Time::Elapsed(), 45, 0.3);
}

TEST(Driver, AShotShowsTheScreenAtItsSize) {
    Driver game(
        BareScene(R"(<Object y="400"><Label text="I" size="300" color="#000000"/></Object>)", {.screen = {360, 640}}));
    game.Step();
    const std::string file = game.Folder() + "/shots/one.png";
    game.Shot(file);

    const Image shot = Image::DecodePng(Files::Read(file).value()).value();
    ASSERT_EQ(Vec2(shot.Width(), shot.Height()), Vec2(360, 640));
    // At half scale the letter's y of 400 lies 200 pixels above the middle, 320 + 200 = 520, as y
    // counts upward. The light pixel at 120 is its mirror image, so a picture turned upside down
    // would fail.
    EXPECT_LT(shot.GetPixel(180, 520).r, 0.1f);
    EXPECT_GT(shot.GetPixel(180, 120).r, 0.9f);
}

TEST(Driver, ARestartFindsWhatTheLastWholeFrameSaved) {
    TemporaryFolder save;
    EarlierLaunch([&] {
        Driver game(BareScene("", {.folder = save.Path()}));
        Preferences::SetInt("coins", 5);
        game.Step();
        // No frame ends after this change, and _exit() runs no destructors, so 6 must not reach
        // the folder.
        Preferences::SetInt("coins", 6);
        _exit(EXIT_SUCCESS);
    });
    Driver game(BareScene("", {.folder = save.Path()}));
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

TEST(Driver, AnEarlierLaunchThatGoesWrongFailsTheTest) {
    // EXPECT_FATAL_FAILURE runs its statement in a static function, which cannot see the test's
    // locals, so these lambdas capture nothing.
    EXPECT_FATAL_FAILURE(EarlierLaunch([] { _exit(EXIT_FAILURE); }), "the earlier launch failed");
    EXPECT_FATAL_FAILURE(EarlierLaunch([] { raise(SIGKILL); }), "died of signal");
}

} // namespace
