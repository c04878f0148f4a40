// What a saved game survives: a kill at any moment, and damage to its files.

#include "engine/core/Database.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/draw/Image.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/EncryptedPrefs.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/stages/TableStage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/manager/GameManager.h"
#include "tests/support/ChildProcess.h"
#include "tools/playtest/game/Monkey.h"

#include <csignal>
#include <filesystem>
#include <thread>

namespace {

namespace Files = Engine::Files;

// Begins with a slash so that it can be joined directly to a folder's path.
constexpr std::string_view PREFERENCES = "/preferences.db";
constexpr std::string_view RECORD_SUFFIX = "_dbl_tx";

// Serves as the measure of progress, both inside the killed game and in the launch that follows
// it.
int CountClearedStages() {
    int count = 0;
    for (const int levelID : TableLevelPack::instance().GetAllLevelIdsExceptDaily())
        count += TableStage::instance().GetClearedStageNum(levelID);
    return count;
}

// Read from a copy, so that it is the game that finds the files as the kill left them.
std::vector<std::string> KeysWithACheckRecord(const std::string& folder) {
    const TemporaryFolder copy;
    std::filesystem::copy(folder, copy.Path());
    Engine::Database database(copy.Path() + PREFERENCES.data(), Engine::Database::Access::ReadWrite);
    std::vector<std::string> keys;
    for (Engine::Statement row = database.Prepare("SELECT key FROM preferences"); row.Step();) {
        // Strips the suffix to get back the key that the record belongs to: "Coin_dbl_tx" would
        // give "Coin".
        if (const std::string key = row.Text(0); key.ends_with(RECORD_SUFFIX))
            keys.push_back(key.substr(0, key.size() - RECORD_SUFFIX.size()));
    }
    return keys;
}

// A value that fails its check reads as the caller's default.
bool PassesItsCheck(const std::string& key) {
    // The type of the value is not known here, so all three getters are tried, each with two
    // different defaults. A stored 7 reads as 7 both times and passes; a value that fails gives 1
    // and then 2.
    return EncryptedPrefs::GetInt(key, 1) == EncryptedPrefs::GetInt(key, 2) ||
           EncryptedPrefs::GetFloat(key, 1) == EncryptedPrefs::GetFloat(key, 2) ||
           EncryptedPrefs::GetString(key, "1") == EncryptedPrefs::GetString(key, "2");
}

// Kills a monkey in mid-play. Gives the number of cleared stages that it had last seen.
int PlayAndKill(const std::string& folder, int seed) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0)
        throw std::runtime_error("cannot open a pipe");
    const pid_t child = StartChild([&] {
        Monkey monkey(seed, folder);
        // The count is sent before each action, so a number that the parent has read was already
        // reached before the kill.
        for (int cleared = CountClearedStages(); write(ends[1], &cleared, sizeof cleared) > 0;
             cleared = CountClearedStages())
            monkey.Act();
    });
    // The parent has to give up its own writing end, or the reads below would never see the end of
    // the pipe and would wait for ever.
    close(ends[1]);

    Dice dice(seed);
    int cleared = 0;
    const auto listen = [&] { return read(ends[0], &cleared, sizeof cleared) > 0; };
    // Lets between 1 and 600 reports go by; the seed decides how many.
    for (int actions = 1 + dice.Below(600); actions > 0 && listen();)
        --actions;
    // Reports arrive between actions, so a random pause of under five milliseconds lets the kill
    // fall in the middle of one.
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(5000)));
    kill(child, SIGKILL);
    // Reads what was still in the pipe, which leaves the last count sent in the variable, and ends
    // when the dead child's end is closed.
    while (listen()) {
    }
    close(ends[0]);

    int status = 0;
    // Collects the child and its status. Any end other than by this kill means that the game
    // failed on its own.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended before it was killed";
    return cleared;
}

void KillAgainAndAgain(int saves, int killsEach) {
    for (int save = 0; save < saves; ++save) {
        const TemporaryFolder folder;
        // Every kill has a seed of its own: with 3 kills each, the first save uses 1 to 3 and the
        // second 4 to 6. The kills of one save share its folder, so the game goes on from what the
        // last one left.
        for (int seed = save * killsEach + 1; seed <= (save + 1) * killsEach; ++seed) {
            SCOPED_TRACE(seed);
            const int cleared = PlayAndKill(folder.Path(), seed);
            EarlierLaunch([&] {
                const std::vector<std::string> keys = KeysWithACheckRecord(folder.Path());
                // Not launched yet, so that the values are checked before the start-up can change
                // them.
                GameDriver game({}, {.driver = {.folder = folder.Path()}, .launch = false});
                EXPECT_FALSE(keys.empty());
                for (const std::string& key : keys)
                    EXPECT_TRUE(PassesItsCheck(key)) << key;
                game.Launch();
                // More is allowed, as the monkey may have cleared a stage after its last report,
                // but fewer would mean lost progress.
                EXPECT_GE(CountClearedStages(), cleared);
                EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
            });
        }
    }
}

TEST(Kill, LeavesASaveThatLoadsWhole) {
    KillAgainAndAgain(2, 3);
}

// Too long for every run: game_tests --gtest_also_run_disabled_tests --gtest_filter='Kill.*'
TEST(Kill, DISABLED_TwoHundredTimes) {
    KillAgainAndAgain(20, 10);
}

// Plays on a copy of a saved game for each of several ways in which one of its files can be damaged.
void PlayWithDamaged(const std::string& file, const std::function<void(GameDriver&)>& play) {
    const TemporaryFolder intact;
    EarlierLaunch([&] {
        GameDriver game(Save().AtStage(1, 8).WithCats({2}), {.driver = {.folder = intact.Path()}});
        // Puts a picture into the save, so that there is one to damage.
        Files::Replace(GameManager::GetCatProfilePicFilePath(1), Engine::Image(64, 64).EncodePng());
    });
    const std::string bytes = Files::Read(intact.Path() + file).value();

    std::vector<std::string> damaged;
    // Four files cut short: empty, 20 bytes, half, and all but the last nine bytes.
    for (const std::size_t size : {std::size_t(0), std::size_t(20), bytes.size() / 2, bytes.size() - 9})
        damaged.push_back(bytes.substr(0, size));
    // A few stray bytes leave a file that still opens, and many do not.
    for (Dice dice(1); const std::size_t spacing : {1, 20, 200, 2000, 2000, 20000}) {
        std::string& scribbled = damaged.emplace_back(bytes);
        // One byte is overwritten for each stretch of the given length, and one more, so even the
        // widest spacing hits at least once. A file of 4000 bytes gets 3 strays at 2000 and 1 at
        // 20000. The dice run on, so the two rounds at 2000 differ.
        for (std::size_t count = 0; count <= bytes.size() / spacing; ++count)
            scribbled[dice.Below(bytes.size())] = static_cast<char>(dice.Below(256));
    }

    for (int variant = 0; const std::string& contents : damaged) {
        SCOPED_TRACE(variant++);
        const TemporaryFolder folder;
        // Each variant starts from the intact save. The copy has to be recursive, as the pictures
        // lie in a subfolder.
        std::filesystem::copy(intact.Path(), folder.Path(), std::filesystem::copy_options::recursive);
        Files::Replace(folder.Path() + file, contents);
        EarlierLaunch([&] {
            GameDriver game({}, {.driver = {.folder = folder.Path()}});
            play(game);
        });
    }
}

TEST(Damage, ToThePreferencesLeavesAGameThatStarts) {
    // Asks only that a stage can be played, not that the progress is still there.
    PlayWithDamaged(PREFERENCES.data(), [](GameDriver& game) {
        game.TapWhenReady("title/BtnStart");
        game.WaitForScreen(SceneType::Game);
    });
}

TEST(Damage, ToThePuzzleDatabaseIsMendedFromThePackage) {
    const std::string file = fmt::format("/{}", TablePuzzle::FILE_NAME);
    PlayWithDamaged(file, [&](GameDriver& game) {
        EXPECT_TRUE(Files::Read(game.Folder() + file) == Engine::Resources::Read(TablePuzzle::FILE_NAME));
        // The save stood at stage 8, so seven stages were cleared, and mending the puzzles must
        // not cost the player any of them.
        EXPECT_EQ(CountClearedStages(), 7);
    });
}

TEST(Damage, ToACatsPictureLeavesACollectionThatOpens) {
    PlayWithDamaged("/CatProfile/Cat_1.png", [](GameDriver& game) {
        game.TapWhenReady("title/BtnCats");
        game.WaitForPopup(PopupType::inventory);
    });
}

} // namespace
