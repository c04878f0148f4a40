/*
 * Tests what stands in for a phone on the desktop: the publisher's videos, the opening of
 * addresses, notice cards, sign-in and the bridged Android classes. The fixture runs a bare scene
 * with one button and an inbox object that collects the publisher's messages as text. Most tests
 * act through the driver or the phone, let game time pass where needed, and compare the collected
 * answers, launched addresses or visible cards.
 */
#include "desktop/DesktopPhone.h"
#include "desktop/SystemCard.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiButton.h"
#include "tests/support/BareScene.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Video = ScriptedPublisher::Video;

// Where the publisher's answers arrive.
struct Inbox final : Component {
    void OnMessage(std::string_view method, std::string_view text) override {
        EXPECT_EQ(method, "callback");
        answers.emplace_back(text);
    }

    std::vector<std::string> answers;
};

// Records each address instead of opening it. Setting canLaunch to false imitates a desktop that
// cannot open the address.
struct WatchedPhone final : Desktop::DesktopPhone {
    bool Launch(const std::string& url) override {
        launched.push_back(url);
        return canLaunch;
    }

    bool canLaunch = true;
    std::vector<std::string> launched;
};

Bridge::ObjectPtr ObjectFrom(const Bridge::Value& value) {
    return std::get<Bridge::ObjectPtr>(value);
}

class StandIns : public testing::Test {
protected:
    StandIns() {
        game.Step();
        Localization::SetLanguage("en");
        // The publisher's answers are addressed to an object by this name, so the inbox has to sit
        // on it.
        inbox = SceneObject::Create("QWSdkCallback").Add<Inbox>();
    }

    static void AskForVideo() {
        Bridge::GetClass("com.vaskor.android.qwcore.QWAdSdk")
            ->Call("showAd", {R"({"ad_id":"hint","ad_source":"hint","ad_type":"reward_video"})"});
    }
    static std::string Answer(std::string_view action) {
        // Doubled braces are literal ones for fmt. Answer("ad_play") gives
        // {"action":"ad_play","jsonData":{"ad_id":"hint","ad_type":"reward_video"}}, and the tests
        // compare this text exactly.
        return fmt::format(R"({{"action":"{}","jsonData":{{"ad_id":"hint","ad_type":"reward_video"}}}})", action);
    }

    // The driver is declared first, so it is built before the inbox handle and the phone and
    // destroyed after them.
    Driver game{BareScene(R"(<Object name="Button" y="400"><BoxCollider size="80 80"/><UiButton sound=""/></Object>)")};
    Handle<Inbox> inbox;
    WatchedPhone phone;
};

TEST_F(StandIns, AVideoCoversTheGameForASecondAndCannotBeSkipped) {
    AskForVideo();
    EXPECT_TRUE(inbox->answers.empty());
    game.Wait(0.5);
    // Back is pressed in the middle of the video: the game must not see the key, and no ending may
    // be reported.
    game.Back();
    EXPECT_FALSE(Input::KeyWentDown(Input::Key::Back));
    EXPECT_FALSE(game.CanTap("Button"));
    EXPECT_FALSE(Application::HasFocus()) << "the video is in front of the game";
    EXPECT_THAT(inbox->answers, ElementsAre(Answer("ad_play")));

    // Brings the total to 0.5 + 0.6 = 1.1 seconds, just past the end of a one-second video.
    game.Wait(0.6);
    EXPECT_TRUE(game.CanTap("Button"));
    EXPECT_TRUE(Application::HasFocus());
    EXPECT_THAT(inbox->answers, ElementsAre(Answer("ad_play"), Answer("ad_over")));
}

TEST_F(StandIns, AScriptedVideoMisbehavesAsItIsTold) {
    const struct {
        Video video;
        std::vector<std::string> soon;
        std::vector<std::string> late;
    } cases[] = {
        {Video::Fails, {Answer("ad_error")}, {}},
        {Video::NeverAnswers, {}, {}},
        {Video::PlaysLate, {}, {Answer("ad_play"), Answer("ad_over")}},
        {Video::EndsTwice, {Answer("ad_play"), Answer("ad_over"), Answer("ad_over")}, {}},
    };
    for (const auto& [video, soon, late] : cases) {
        game.Publisher().video = video;
        AskForVideo();
        // Two windows of 61 seconds tell soon from late. PlaysLate must be silent in the first and
        // complete in the second, while NeverAnswers stays silent for all 122 seconds.
        game.Wait(61);
        // The exchange empties the inbox as it reads it, so answers from one window or case cannot
        // count in the next.
        EXPECT_EQ(std::exchange(inbox->answers, {}), soon);
        game.Wait(61);
        EXPECT_EQ(std::exchange(inbox->answers, {}), late);
    }
    EXPECT_EQ(game.Publisher().CallsOf("showAd").size(), std::size(cases));
}

TEST_F(StandIns, OnlyWebAddressesAndTheGamesOwnFilesReachTheDesktop) {
    phone.OpenUrl("https://example.org/a?b=c");
    phone.OpenUrl("Palette.xml");
    phone.ShowShareSheet({.file = "/saves/shared img#1.png"}, nullptr);
    phone.OpenUrl("--help");
    phone.OpenUrl("file:///etc/passwd");

    // Three of the five requests get through. The bare file name becomes a full file address, and
    // in the shared path the space turns into %20 and the # into %23, which would otherwise begin
    // a fragment.
    EXPECT_THAT(phone.launched, ElementsAre("https://example.org/a?b=c",
                                            testing::MatchesRegex("file:///.*/share/whiskerway/Palette.xml"),
                                            "file:///saves/shared%20img%231.png"));
    // One error for each of the last two requests, which are refused in the log and without a
    // card.
    EXPECT_EQ(game.LoggedErrors().size(), 2u);
    EXPECT_FALSE(game.IsShown("SystemCard"));
}

TEST_F(StandIns, WhatTheDesktopLacksIsSaidOnACardThatATapOrTheBackKeyDismisses) {
    phone.OpenUrl("market://details?id=game.whiskerway");
    EXPECT_THAT(game.Text("SystemCard/Body"), HasSubstr("no app store"));
    game.Tap("SystemCard/BtnDismiss");
    EXPECT_FALSE(game.IsShown("SystemCard"));

    phone.canLaunch = false;
    // The braces must come through to the card unchanged, not be taken for a placeholder in its
    // text.
    phone.OpenUrl("https://example.org/{page}");
    EXPECT_THAT(game.Text("SystemCard/Body"), HasSubstr("https://example.org/{page}"));
    // The first press closes the card and is used up by it. The second finds no card and reaches
    // the game as a key.
    game.Back();
    EXPECT_FALSE(game.IsShown("SystemCard"));
    EXPECT_FALSE(Input::KeyWentDown(Input::Key::Back));
    game.Back();
    EXPECT_TRUE(Input::KeyWentDown(Input::Key::Back));
}

// Each card is broken by hand between its clauses; a line that is too long for the card would break again anywhere.
TEST_F(StandIns, ACardsLinesBreakOnlyWhereItsTextDoesInEveryLanguage) {
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        for (const char* topic : {"desktop.video", "desktop.store", "desktop.game_services", "desktop.app_settings"}) {
            Desktop::SystemCard::ShowNotice(topic);
            const Label& body = game.Get("SystemCard/Body").Get<Label>();
            // A text with two line breaks must take exactly 1 + 2 = 3 lines; a wrapped line would
            // raise the count.
            EXPECT_EQ(body.LineCount(), 1 + std::ranges::count(body.Text(), '\n')) << topic << " in " << language;
            game.Back();
        }
    }
    // The language is set through static calls and not held by the fixture, so it is put back
    // here.
    Localization::SetLanguage("en");
}

TEST_F(StandIns, SigningInFailsSilentlyUnlessATapAskedForIt) {
    std::vector<bool> answers;
    // The same action runs twice, first directly and then as the button's click handler. Both runs
    // answer false, but only the tap brings up a card.
    const Action signIn = [&] { phone.SignIn([&](bool success) { answers.push_back(success); }); };
    signIn();
    EXPECT_FALSE(game.IsShown("SystemCard"));

    game.Get("Button").Get<UiButton>().onClick = signIn;
    game.Tap("Button");
    EXPECT_THAT(game.Text("SystemCard/Body"), HasSubstr("no leaderboards"));
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(StandIns, TheActivityKnowsOnlyOurPackageAndPassesOnClipsAndIntents) {
    const Bridge::ObjectPtr activity = Bridge::CurrentActivity();
    const Bridge::Value package = ObjectFrom(activity->Call("getApplicationContext"))->Call("getPackageName");
    const Bridge::ObjectPtr manager = ObjectFrom(activity->Call("getPackageManager"));
    EXPECT_EQ(std::get<std::string>(ObjectFrom(manager->Call("getPackageInfo", {package, 0}))->Field("versionName")),
              Application::Version());
    EXPECT_NE(ObjectFrom(manager->Call("getLaunchIntentForPackage", {package})), nullptr);
    // An unknown package gives a null intent here, whereas asking for its package info on the next
    // line throws.
    EXPECT_EQ(ObjectFrom(manager->Call("getLaunchIntentForPackage", {"another.app"})), nullptr);
    EXPECT_THROW(manager->Call("getPackageInfo", {"another.app", 0}), Error);

    const Bridge::Value clip = Bridge::GetClass("android.content.ClipData")->Call("newPlainText", {"label", "meow"});
    const Action copy = [&] {
        ObjectFrom(activity->Call("getSystemService", {"clipboard"}))->Call("setPrimaryClip", {clip});
    };
    // The clipboard is checked straight after this call, so the action must have run before it
    // returns.
    activity->Call("runOnUiThread", {copy});
    EXPECT_EQ(game.Phone().clipboard, "meow");

    // The scheme and the package name are joined by a colon, which gives the data text that is
    // checked below.
    const Bridge::Value uri = Bridge::GetClass("android.net.Uri")->Call("fromParts", {"package", package, {}});
    const Bridge::Value intent = Bridge::GetClass("android.content.Intent")->Call("new", {"settings", uri});
    ObjectFrom(intent)->Call("setFlags", {4});
    activity->Call("startActivity", {intent});
    // Uses at, so a start that was not recorded fails with an exception instead of reading past
    // the end.
    const Bridge::Object& started = game.Phone().startedIntents.at(0);
    EXPECT_EQ(std::get<std::string>(started.Field("data")), "package:game.whiskerway");
    EXPECT_EQ(std::get<int>(started.Field("flags")), 4);
}

} // namespace
