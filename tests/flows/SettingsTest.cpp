/*
 * Drives the settings side of the game as a player would: language, sound and vibration switches,
 * cheats, the debug overlay, the rating popup and the notification question. A test builds a
 * GameDriver, optionally on a prepared Save, taps objects by paths such as "option/BtnLanguage",
 * and then reads labels, popups, UserStorage or the links the phone recorded. The popups stack, so
 * a tap must aim at one that is ready, and closing goes from the top down. Where a setting has to
 * persist, an earlier launch and a later one share a save folder.
 */
#include "engine/core/Resources.h"
#include "engine/host/DebugConsole.h"
#include "engine/sound/Sound.h"
#include "engine/ui/Label.h"
#include "platform/bridge/GameConfig.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/time/NtpDateTime.h"
#include "puzzle/time/TimeUtil.h"
#include "shell/manager/GameManager.h"
#include "shell/popups/PanelNotification.h"
#include "shell/settings/DebugOptions.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

using Engine::Sound::Category;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Goes through the manager instead of tapping a button, and returns only once the popup has
// arrived, so that a caller may tap in it straight away.
void Open(GameDriver& game, PopupType type) {
    game.Manager().OpenPopup(type);
    game.WaitForPopup(type);
}

// The Chinese texts of everything on show, but for the languages' own names.
std::vector<std::string> ChineseTexts() {
    // In UTF-8, these bytes begin the common Han characters and nothing else.
    constexpr std::string_view HAN = "\xE4\xE5\xE6\xE7\xE8\xE9";
    std::vector<std::string> texts;
    // Looks through every label in the scene, whichever screen or popup it belongs to, so a text
    // left behind under the open popups is caught too.
    for (const Engine::Label* label : Engine::Scene::FindAll<Engine::Label>()) {
        const std::string& text = label->Text();
        // One matching byte is enough: 中 is E4 B8 AD and so counts, while Cyrillic begins with D0
        // or D1 and Hangul with EA to ED. That is why the Korean name needs no exception here, but
        // the Chinese names and 日本語, which starts with E6, do.
        if (label->IsLive() && text.find_first_of(HAN) != std::string::npos && !text.ends_with("中文") &&
            text != "日本語")
            texts.push_back(text);
    }
    return texts;
}

TEST(Language, IsTwoTapsFromEveryMenuAndASwitchChangesEveryTextAtOnce) {
    GameDriver game(Save().AtStage(2, 3));
    // The rows depend on their order, since each one starts from where the row before it left the
    // game. The title needs no step because the game starts there, so its action is empty.
    const struct {
        const char* name;
        Action goThere;
    } menus[] = {
        {"title", {}},
        {"inventory", [&] { game.Tap("title/BtnCats"); }},
        {"SelectLevel",
         [&] {
             // The inventory popup of the row before is still open and has to go before the screen
             // changes.
             game.Back();
             game.Manager().ChangeTo(SceneType::SelectLevel);
         }},
        {"SelectStage", [&] { game.Manager().ChangeToSelectStage(2); }},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.name);
        Engine::Call(menu.goThere);
        game.TapWhenReady(fmt::format("{}/BtnOption", menu.name));
        game.TapWhenReady("option/BtnLanguage");
        // Guards the check after the switch: if nothing Chinese were on show beforehand, finding
        // none afterwards would prove nothing.
        EXPECT_THAT(ChineseTexts(), testing::Not(testing::IsEmpty()));
        game.TapWhenReady("language/en");
        // No step is played between the tap and this check, so a text that waited for a later
        // frame to change would fail it.
        EXPECT_THAT(ChineseTexts(), testing::IsEmpty());

        // Goes back to Chinese so that the next menu again has Chinese texts to lose, then closes
        // the two popups, the upper one first.
        game.Tap("language/zh-cn");
        game.Tap("language/BtnClose");
        game.Tap("option/BtnClose");
    }
}

TEST(Language, ASwitchRegroupsTheDigitsOfTheNumbersOnShow) {
    GameDriver game(Save().AtStage(2, 3).WithCoins(12345));
    game.Manager().ChangeTo(SceneType::SelectLevel);
    game.WaitForScreen(SceneType::SelectLevel);
    // The starting language groups with a comma, so the first switch, to Russian, has to change
    // the text to pass.
    EXPECT_EQ(game.Text("SelectLevel/Coins"), "12,345");

    game.TapWhenReady("SelectLevel/BtnOption");
    game.TapWhenReady("option/BtnLanguage");
    // Russian groups with a no-break space, which a plain space would not match. Thai comes after
    // Vietnamese so that the comma has to replace a dot, and a label that had stopped following
    // would show.
    for (const auto& [language, coins] : {std::pair{"ru", "12\u00A0345"}, {"vi", "12.345"}, {"th", "12,345"}}) {
        game.TapWhenReady(fmt::format("language/{}", language));
        game.Step();
        EXPECT_EQ(game.Text("SelectLevel/Coins"), coins) << language;
    }
}

// The clear popup stays open under the cat list and the settings, and its line of moves follows the switch too.
TEST(Language, ASwitchRewritesTheMovesOfTheClearPopupUnderTheSettings) {
    GameDriver game(Save().AtStage(1, 12));
    game.EnterStage(1, 12);
    // The number of moves taken is kept, because the same number must appear after the translated
    // word in each language.
    const int moves = game.SolveStage();
    game.WaitForPopup(PopupType::clear);
    game.TapWhenReady("clear/BtnInven");
    EXPECT_EQ(game.Text("clear/Moves"), fmt::format("步数: {}", moves));

    game.TapWhenReady("inventory/BtnOption");
    game.TapWhenReady("option/BtnLanguage");
    // Only the word may change: with 9 moves the line goes from "步数: 9" to "Ходы: 9" and then "Số
    // bước: 9".
    for (const auto& [language, word] : {std::pair{"ru", "Ходы"}, {"vi", "Số bước"}}) {
        game.TapWhenReady(fmt::format("language/{}", language));
        game.Step();
        EXPECT_EQ(game.Text("clear/Moves"), fmt::format("{}: {}", word, moves)) << language;
    }
    // Unwinds the stack from the top, language, option and inventory, until the clear popup is
    // uppermost again. Vietnamese was chosen last, so its word must still be there.
    game.Tap("language/BtnClose");
    game.Tap("option/BtnClose");
    game.TapWhenReady("inventory/BtnClose");
    game.WaitUntilHidden("inventory", 3);
    EXPECT_EQ(game.TopPopup(), PopupType::clear);
    EXPECT_EQ(game.Text("clear/Moves"), fmt::format("Số bước: {}", moves));
}

TEST(Options, TheLanguageAndTheSwitchesOutliveARestart) {
    const TemporaryFolder save;
    // Both games get this folder, and that is all that links them: the second is given an empty
    // Save and has to find its settings in the files.
    const GameOptions options{.driver = {.folder = save.Path()}};
    EarlierLaunch([&] {
        GameDriver game({}, options);
        Open(game, PopupType::option);
        game.Tap("option/Music/Toggle");
        game.Tap("option/Vibration/Toggle");
        EXPECT_EQ(Engine::Sound::Volume(Category::BGM), 0);

        game.Tap("option/BtnLanguage");
        game.WaitForPopup(PopupType::language);
        // The mark starts on Chinese and must move with the tap.
        EXPECT_TRUE(game.IsShown("language/zh-cn/Mark"));
        game.Tap("language/ru");
        EXPECT_TRUE(game.IsShown("language/ru/Mark"));
        // The title belongs to the popup underneath, which must follow the switch as well, while
        // the Korean entry in the list keeps its own name.
        EXPECT_EQ(game.Text("option/Title"), "Настройки");
        EXPECT_EQ(game.Text("language/ko/Label"), "한국어");
    });

    GameDriver game({}, options);
    // Read before any popup is opened, so the muted music must come from the launch itself and not
    // from the option popup. The effects were never switched, and their volume of 1 shows that
    // only the music was muted.
    EXPECT_EQ(Engine::Sound::Volume(Category::BGM), 0);
    EXPECT_EQ(Engine::Sound::Volume(Category::SFX), 1);
    Open(game, PopupType::option);
    EXPECT_EQ(game.Text("option/Title"), "Настройки");
    EXPECT_TRUE(game.IsShown("option/Music/Off"));
    EXPECT_TRUE(game.IsShown("option/Sound/On"));
    EXPECT_TRUE(game.IsShown("option/Vibration/Off"));
    Open(game, PopupType::language);
    EXPECT_TRUE(game.IsShown("language/ru/Mark"));
}

TEST(Options, APlayerIsOfferedNoCheatsAndItsLinksLeadSomewhere) {
    GameDriver game;
    Open(game, PopupType::option);
    std::vector<std::string> buttons;
    for (const Engine::SceneObject* object : game.Tappable()) {
        // Keeps the objects whose names mark them as buttons and passes over others that can be
        // tapped, such as the toggles. As the list below must match exactly, in whatever order, a
        // cheat button on offer would fail it.
        if (object->Name().starts_with("Btn") || object->Name().starts_with("All"))
            buttons.push_back(object->Name());
    }
    EXPECT_THAT(buttons, testing::UnorderedElementsAre("BtnClose", "BtnLanguage", "BtnReview", "BtnGood", "BtnCloud"));

    game.Tap("option/BtnReview");
    game.Tap("option/BtnGood");
    // Both the order and the number count: the review tap comes first and gives a market link, the
    // other gives the name of a page that must exist among the resources.
    EXPECT_THAT(game.Phone().links, ElementsAre(StartsWith("market:"), testing::Truly([](const std::string& page) {
                                                    return Engine::Resources::Exists(page);
                                                })));
}

TEST(Cheats, EachPressOfTheDayButtonIsOneNewDay) {
    GameDriver game(Save().WithCheats(), {.trustedTime = true});
    Open(game, PopupType::option);
    // Starts at 2 because the launch itself has already counted as the first day. A press that
    // counted twice would give 3 where 2 is expected.
    for (int days = 2; days <= 3; ++days) {
        game.Tap("option/BtnDayPlus");
        game.Wait(3);
        EXPECT_EQ(UserStorage::PlayDays.Get(), days);
    }
}

TEST(Cheats, ClearingAPackLeavesItsLastStageToPlay) {
    GameDriver game(Save().AtStage(2, 3).WithCheats());
    game.Manager().ChangeToSelectStage(2);
    game.TapWhenReady("SelectStage/BtnOption");
    game.TapWhenReady("option/BtnClearPack");

    const int last = TablePuzzle::instance().GetEndPuzzleID(2);
    // The cheat must stop one short of the end: the last stage is the only playable one left, and
    // the one before it counts as perfect.
    EXPECT_THAT(TableStage::instance().GetPlayableStageIds(2), ElementsAre(last));
    EXPECT_TRUE(TableStage::instance().IsPerfect(2, last - 1));
}

// Runs as either kind of build, whichever this one is.
class DebugOverlay : public testing::Test {
protected:
    // The flag lives in a config object that outlasts the test, so it has to be put back or later
    // tests in the same process would run as the wrong kind of build.
    ~DebugOverlay() override { releaseBuild = asBuilt; }

    // A reference, so that assigning to it changes the config itself. It must be declared before
    // asBuilt, which is initialised through it.
    bool& releaseBuild = PellanArt::GameConfig::Inst().releaseBuild;
    const bool asBuilt = releaseBuild;
};

TEST_F(DebugOverlay, IsAbsentFromARelease) {
    // Set before the game is built, so that the whole start-up sees it.
    releaseBuild = true;
    GameDriver game;
    EXPECT_FALSE(game.IsShown("DebugRoot"));
}

TEST_F(DebugOverlay, OpensTheConsoleAndCanBePutAwayFromIt) {
    releaseBuild = false;
    GameDriver game;
    game.Wait(1);
    EXPECT_THAT(game.Text("DebugRoot/Fps"), testing::MatchesRegex("FPS:[0-9]+"));
    game.Tap("DebugRoot/Overlay");
    EXPECT_TRUE(Engine::DebugConsole::IsShown());

    // One call has to put away both the console and the overlay that opened it.
    DebugOptions::CloseEntry();
    EXPECT_FALSE(Engine::DebugConsole::IsShown());
    EXPECT_FALSE(game.IsShown("DebugRoot"));
}

TEST(TimeReadOut, StartsHiddenAndShowsBothClocksOnceSwitchedOn) {
    GameDriver game({}, {.trustedTime = true});
    EXPECT_FALSE(DebugOptions::IsTimeTestShown());
    EXPECT_FALSE(game.IsShown("NTPTimeTest"));

    DebugOptions::ShowTimeTest(true);
    game.Step();
    EXPECT_TRUE(game.IsShown("NTPTimeTest"));
    // The expected texts are made from the clocks themselves with no step in between, so label and
    // clock are compared at the same moment.
    EXPECT_EQ(game.Text("NTPTimeTest/Local"), Engine::DateTime::Now().ToString());
    const NtpDateTime& clock = NtpDateTime::instance();
    EXPECT_EQ(game.Text("NTPTimeTest/Server"),
              fmt::format("China - {}\nTime: {}", clock.GetCurNtpServer(), TimeUtil::Now().ToString()));
    DebugOptions::ShowTimeTest(false);
    EXPECT_FALSE(game.IsShown("NTPTimeTest"));
}

TEST(Review, TheStarsDecideWhetherItIsAnsweredAndTheStoreOpens) {
    GameDriver game;
    const struct {
        int stars;
        bool answered;
        std::size_t storePages;
    } cases[] = {{5, true, 1}, {4, true, 1}, {3, false, 0}, {2, true, 0}, {1, true, 0}};
    // One game serves all the rows. The stored answer and the recorded links are therefore cleared
    // each time, or the answer of the 5-star row would make the 3-star row look answered.
    for (const auto& rating : cases) {
        SCOPED_TRACE(rating.stars);
        UserStorage::Review = false;
        game.Phone().links.clear();
        Open(game, PopupType::Review);
        // A star lit by the previous rating must not still be lit when the popup opens again.
        EXPECT_EQ(game.Get("Review/Star2").Opacity(), 0);
        game.Tap(fmt::format("Review/BtnStar{}", rating.stars));
        // The tap does not close the popup at once; the answer and the links are read only after
        // it has gone.
        EXPECT_TRUE(game.IsOpen(PopupType::Review));
        game.WaitUntilHidden("Review");
        EXPECT_EQ(UserStorage::Review.Get(), rating.answered);
        EXPECT_EQ(game.Phone().links.size(), rating.storePages);
    }
}

TEST(Notification, AnswersAfterItHasClosed) {
    GameDriver game;
    std::vector<bool> answers;
    for (const char* button : {"notification/BtnYes", "notification/BtnNo"}) {
        // The callback holds references to the game and to the list of answers, so both must
        // outlive it. It checks for itself that the popup has already closed when the answer
        // arrives.
        game.Manager().OpenPopup<PanelNotification>(PopupType::notification)->Set([&](bool yes) {
            EXPECT_FALSE(game.IsOpen(PopupType::notification));
            answers.push_back(yes);
        });
        game.TapWhenReady(button);
    }
    // Yes must give true and No false, and each button exactly one answer, since a repeated call
    // would lengthen the list.
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_TRUE(UserStorage::ShowNotificationPanel);
}

} // namespace
