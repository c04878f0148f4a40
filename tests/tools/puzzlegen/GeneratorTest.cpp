/*
 * Checks that generation depends on the orders and the seed but not on the thread count, and that
 * the database file gives back the records put into it. The generator tests go through one helper
 * that passes a callback doing nothing. Results are compared as whole lists of records, so their
 * order counts as well.
 */
#include "tools/puzzlegen/Generator.h"

#include "tools/puzzlegen/Checker.h"
#include "tools/puzzlegen/Database.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <unistd.h>

namespace {

using namespace PuzzleGen;

std::vector<PuzzleRecord> Made(std::span<const Order> orders, std::uint32_t seed, int threads) {
    return Generate(orders, seed, threads, [](int) {});
}

TEST(Generator, ASeedGivesTheSameSoundPuzzlesOnAnyNumberOfThreads) {
    // Boards of two blocks have so few families that these orders compete for them.
    std::vector<Order> orders;
    for (int stage = 1; stage <= 5; ++stage)
        orders.push_back({.place = {Table::Normal, 2, stage}, .moves = 2, .minSliders = 2, .maxSliders = 2});
    orders.push_back(
        {.place = {Table::Hard, 17, 1}, .moves = 8, .minSliders = 6, .maxSliders = 8, .fixedObstacles = 2});

    const auto records = Made(orders, 7, 1);
    EXPECT_THAT(CheckPuzzles(records, 1), testing::IsEmpty());
    // The hard order was pushed last, so its puzzle is the last record, and its two fixed
    // obstacles have to show as '#' in the text.
    EXPECT_EQ(std::ranges::count(records.back().text, '#'), 2);
    EXPECT_EQ(Made(orders, 7, 4), records);
    // Without this, a generator that ignored its seed would pass the comparison above.
    EXPECT_NE(Made(orders, 8, 4), records);
}

TEST(Generator, GivesUpWhenNoNewPuzzleIsLeft) {
    const Order catAlone{.place = {Table::Normal, 2, 1}, .moves = 1, .minSliders = 1, .maxSliders = 1};
    EXPECT_THROW(Made(std::vector{catAlone, catAlone}, 1, 1), std::runtime_error);
}

TEST(Database, ReplacesAFileAndReadsBackWhatWasWritten) {
    const std::string path = testing::TempDir() + "puzzles-" + std::to_string(getpid()) + ".db";
    const std::vector<PuzzleRecord> records = {
        {{Table::Normal, 101, 10}, 12, "normal", -20},
        {{Table::Hard, 17, 3}, 26, "hard", 2},
        {{Table::Daily, 40, 1}, 6, "coins", -10},
        {{Table::Daily, 40, 2}, 11, "hints", 1},
    };
    EXPECT_THROW(ReadDatabase(path), std::runtime_error);
    // One record is written first and four after it. A writer that appended would give back five.
    WriteDatabase(path, std::span(records).first(1));
    WriteDatabase(path, records);
    EXPECT_EQ(ReadDatabase(path), records);
    std::filesystem::remove(path);
}

} // namespace
