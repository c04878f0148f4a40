/*
 * Checks how the puzzle table installs and reads its database. The fixture builds a database file,
 * takes its bytes and offers them as the resource small.db; Init then puts a copy in the data
 * folder and loads it. The tests plant good, changed or damaged copies there before Init, or spoil
 * the resource itself, and look at what the table answers and which file remains.
 */
#include "engine/core/Database.h"
#include "engine/core/Files.h"
#include "puzzle/board/BoardText.h"
#include "tests/puzzle/DataTest.h"

// Ships a small database. Each daily puzzle's reward is ten times its day, plus its index.
class PuzzleDatabase : public DataTest {
protected:
    PuzzleDatabase() {
        const std::string path = folder.Path() + "/shipped.db";
        Engine::Database(path, Engine::Database::Access::ReadWrite).Execute(R"(
            CREATE TABLE puzzles(a, b, c, d, e, f);
            INSERT INTO puzzles VALUES (0, 1, 9, '', 0, 0), (0, 1, 2, '3,0,0,0,3 0,2,1,1,2 ', 11, 0),
                                       (0, 1, 4, '1,2,1,1,2', 12, -20);
            CREATE TABLE puzzles_hard(a, b, c, d, e, f);
            INSERT INTO puzzles_hard VALUES (0, 17, 30, '#.............XX........B.....B.....', 0, 1);
            CREATE TABLE puzzles_daily AS
                WITH RECURSIVE days(day) AS (SELECT 1 UNION SELECT day + 1 FROM days WHERE day < 120),
                               steps(step, kind) AS (VALUES (0, 'c'), (1, 'h'), (2, ''))
                SELECT 0, day, 5, '0,2,1,1,2', step, kind, day * 10 + step FROM days, steps ORDER BY day, step;)");
        // The database object above is a temporary and is gone by the end of its statement, so the
        // file is closed before its bytes are read.
        shipped = *Engine::Files::Read(path);
        Engine::Resources::Provide("small.db", shipped);
    }

    std::string shipped;
    const std::string copy = folder.Path() + "/small.db";
    TablePuzzle& table = TablePuzzle::instance();
};

TEST_F(PuzzleDatabase, GivesBoardsByPackAndId) {
    table.Init("small.db", false);
    // The row with an empty map is left out, so pack 1 runs from 11 to 12.
    EXPECT_EQ(table.GetStartPuzzleID(1), 11);
    EXPECT_EQ(table.GetEndPuzzleID(1), 12);
    EXPECT_EQ(table.GetPuzzle(1, 11), BoardText::ParseMap("0,2,1,1,2 3,0,0,0,3"));
    // A reward can be asked for past the end: 99 gets that of puzzle 12. A board cannot, as the
    // failures below show.
    EXPECT_EQ(table.GetRewardNum(1, 99), -20);
    // The hard table stores a grid instead of a map; the cat still comes out as block 0.
    EXPECT_EQ(table.GetPuzzle(17, 0), BoardText::ParseMap("2,2,1,1,2 0,0,1,2,1 0,4,0,0,2"));
    EXPECT_EQ(table.GetMinMove(17, 0), 30);
    EXPECT_THAT([&] { table.GetPuzzle(1, 10); }, FailsWith("no puzzle 10"));
    EXPECT_THAT([&] { table.GetPuzzle(5, 1); }, FailsWith("pack 5"));
}

TEST_F(PuzzleDatabase, FoldsTheDaysThatItDoesNotHold) {
    // Set before Init, which loads the table for a player on day 30.
    UserStorage::PlayDays = 30;
    table.Init("small.db", false);
    // Days 10, 30 and 40 are held, while 11, 29 and 41 fall back to day 1. Day 130 first wraps
    // round the 120 shipped days to day 10, so its reward at index 2 is 102.
    const std::pair<int, int> folds[] = {{10, 10}, {11, 1}, {29, 1}, {30, 30}, {40, 40}, {41, 1}, {120, 1}, {130, 10}};
    for (const auto& [day, held] : folds)
        EXPECT_EQ(table.GetDailyPuzzleRewardNum(day, 2), held * 10 + 2) << day;
    // Index 3 is past the day's three puzzles and gets the reward of index 0.
    EXPECT_EQ(table.GetDailyPuzzleRewardNum(2, 3), 20);
    EXPECT_EQ(table.GetDailyPuzzleRewardType(2, 0), PuzzleRewardType::Coin);
    EXPECT_EQ(table.GetDailyPuzzleRewardType(2, 2), PuzzleRewardType::Hint);
}

TEST_F(PuzzleDatabase, ReplacesACopyThatCanBeReadButHasChanged) {
    Engine::Files::Replace(copy, shipped);
    // The copy stays a valid database with a wrong number in it, so checking that it opens would
    // not be enough to notice the change.
    Engine::Database(copy, Engine::Database::Access::ReadWrite).Execute("UPDATE puzzles SET c = 77");
    table.Init("small.db", false);
    EXPECT_EQ(table.GetMinMove(1, 11), 2);
}

TEST_F(PuzzleDatabase, MendsACopyThatCannotBeRead) {
    for (const std::string& damaged : {std::string(), std::string(4096, 'x'), shipped.substr(0, shipped.size() / 2)}) {
        Engine::Files::Replace(copy, damaged);
        // Destroying the object forces a new table for each kind of damage. The member named table
        // refers to the destroyed one, so the instance is fetched again on each line.
        TablePuzzle::instance().Object().Destroy();
        TablePuzzle::instance().Init("small.db", false);
        EXPECT_EQ(TablePuzzle::instance().GetPuzzelCount(1), 2);
        // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
        EXPECT_TRUE(Engine::Files::Read(copy) == shipped);
    }
}

TEST_F(PuzzleDatabase, StopsAndLeavesNoCopyWhenTheShippedFileIsBad) {
    Engine::Resources::Provide("small.db", "");
    EXPECT_THAT([&] { table.Init("small.db", false); }, FailsWith("small.db is damaged"));
    EXPECT_THAT([&] { table.Init("absent.db", false); }, FailsWith("absent.db"));
    // A failed start must leave nothing behind that the next start could take for an installed
    // copy.
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/absent.db"));
}
