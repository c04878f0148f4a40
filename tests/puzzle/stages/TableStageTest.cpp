/*
 * Checks the progress of stages: which are open, what a clear stores and how saved records are
 * read back. A record is one text for each level and puzzle, and Set rebuilds the table from these
 * texts. Tests therefore change a record or clear a stage, call Set where a fresh start matters,
 * and compare the text or the totals.
 */
#include "tests/puzzle/DataTest.h"

using enum Tarnex::GameClearResult;

class Stages : public DataTest {
protected:
    Stages() { LoadGameData(); }

    TableStage& stages = TableStage::instance();
};

TEST_F(Stages, OpenOneAfterAnotherWithinTheirLevel) {
    EXPECT_THAT(stages.GetUnlockedStageDatas(), ElementsAre(std::pair("1_1", "0|0|0|0|0|1")));
    // Reading a stage that was not played yet must not write a record for it.
    EXPECT_FALSE(UserStorage::HasKey("1_1"));

    stages.SetStageClear(1, 1, 3, 2, perfect);
    EXPECT_THAT(stages.GetPlayableStageIds(1), ElementsAre(2));
    EXPECT_EQ(stages.GetNonClearedPuzzleID(1), 2);

    for (int puzzleID = 2; puzzleID <= 50; ++puzzleID)
        stages.SetStageClear(1, puzzleID, 2, 30, great);
    stages.Set();
    EXPECT_EQ(stages.GetNonClearedPuzzleID(1), -1);
    EXPECT_EQ(stages.GetStageData(1, 51), nullptr);
    // One clear with 3 stars and 49 with 2 make 101.
    EXPECT_EQ(UserStorage::TotalStar.Get(), 101);
    EXPECT_EQ(UserStorage::TotalPerfect.Get(), 1);
    EXPECT_TRUE(stages.IsLocked(2, 1));
    UserStorage::AllStageOpen = true;
    EXPECT_FALSE(stages.IsLocked(2, 1));
}

TEST_F(Stages, KeepTheBestOfEveryClear) {
    stages.SetPlayed(1, 1);
    stages.SetStageClear(1, 1, 1, 20, good);
    EXPECT_EQ(UserStorage::GetString("1_1"), "1|0|1|20|0|0");
    stages.SetStageClear(1, 1, 3, 12, perfect);
    stages.SetStageClear(1, 1, 2, 15, great);
    // Each field keeps its own best: the most stars, the fewest moves and the perfect mark, even
    // after the weaker clear that came last.
    EXPECT_EQ(UserStorage::GetString("1_1"), "1|0|3|12|1|0");
}

TEST_F(Stages, ReadOlderRecordsAndTakeBrokenOnesAsFresh) {
    const int least = TablePuzzle::instance().GetMinMove(2, 7);
    const std::string fresh = "0|1|0|0|0|1";
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("1|0|3|{}", least), fmt::format("1|0|3|{}|1|1", least)},
        {fmt::format("1|0|3|{}", least + 1), fmt::format("1|0|3|{}|0|1", least + 1)},
        {"1|0|2|15|0", "1|0|2|15|0|1"},
        {"1|0|2", fresh},
        {"1|0|x|15|0|0", fresh},
        {"", fresh},
    };
    for (const auto& [stored, read] : cases) {
        UserStorage::SetString("2_7", stored);
        stages.Set();
        // Saving writes out what was understood, which makes the result of reading visible as
        // text.
        stages.SaveStageData(2, 7);
        EXPECT_EQ(UserStorage::GetString("2_7"), read) << stored;
    }
}
