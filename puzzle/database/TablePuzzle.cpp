/*
 * Loads the normal, daily and hard puzzles from the database copy into memory and answers lookups
 * from there. Init checks the copy and then loads the three tables; normal and hard puzzles share
 * one map of packs, while daily ones are kept by day. Maps stay as text until CreateBoard parses
 * them. Lookups bring some requests outside the stored range back into it and throw for others.
 */
#include "puzzle/database/TablePuzzle.h"

#include "engine/core/Database.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/text/LogWrapper.h"
#include "puzzle/board/BoardText.h"
#include "puzzle/database/SQLiteUtil.h"
#include "puzzle/profile/UserStorage.h"

#include <algorithm>

namespace {

// Columns are taken by position.
namespace PackColumn {
// The queries select all columns, so these numbers must follow the column order of the tables.
// Here MAP is column 3 and PUZZLE_ID column 4.
enum { PACK = 1, MIN_MOVE, MAP, PUZZLE_ID, REWARD_NUM };
}
namespace DailyColumn {
enum { DAY = 1, MIN_MOVE, MAP, REWARD_KIND = 5, REWARD_NUM };
}

constexpr int DAILY_WINDOW = 10;

// The map text comes separately because the hard table holds grids, which are converted first.
TablePuzzle::PuzzleInfo ReadPuzzle(const Engine::Statement& row, std::string mapText) {
    return {{row.Int(PackColumn::MIN_MOVE), row.Int(PackColumn::REWARD_NUM), std::move(mapText)},
            row.Int(PackColumn::PUZZLE_ID)};
}

void ReportBadEntries(std::string_view mapText, const std::string& puzzleName) {
    for (const std::string_view entry : Engine::Words(mapText, ' ')) {
        // Four commas make five fields. A bad entry is only logged here, whereas ParseMap throws
        // for it.
        if (std::ranges::count(entry, ',') != 4)
            LogWrapper::LogError("invalid element count - " + puzzleName);
    }
}

} // namespace

Board TablePuzzle::PuzzleInfoBase::CreateBoard() const {
    return BoardText::ParseMap(mapText);
}

void TablePuzzle::PuzzleInfo::CheckMapString(int levelPack) const {
    ReportBadEntries(mapText, fmt::format("LevelPack: {}, PuzzleID: {}", levelPack, puzzleID));
}

void TablePuzzle::DailyPuzzleInfo::CheckMapString(int day) const {
    ReportBadEntries(mapText, fmt::format("Day: {}", day));
}

void TablePuzzle::Init(std::string_view dbFileName, bool deleteOld) {
    if (init)
        return;
    if (deleteOld)
        SQLiteUtil::DeleteDataFile(dbFileName);

    const std::string path = SQLiteUtil::CheckDataFile(dbFileName);
    try {
        Load(path);
    } catch (const std::exception& fault) {
        // Deleting the copy makes the next Init start from the shipped file. As init is still
        // false, that call does load again.
        SQLiteUtil::DeleteDataFile(dbFileName);
        throw Engine::Error("the puzzle database {} is damaged: {}", dbFileName, fault.what());
    }
    init = true;
}

PuzzleRewardType TablePuzzle::GetDailyPuzzleRewardType(int day, int index) const {
    return GetDailyPuzzleInfo(day, index).rewardType;
}

void TablePuzzle::Load(const std::string& path) {
    // A load that failed halfway may have left puzzles behind, and the loaders append, so a retry
    // would double them.
    puzzles.clear();
    dailyPuzzles.clear();
    dailyMaxDay = 0;

    Engine::Database database(path, Engine::Database::Access::ReadOnly);
    LoadNormal(database);
    LoadDaily(database);
    LoadHard(database);
}

void TablePuzzle::LoadNormal(Engine::Database& database) {
    for (Engine::Statement row = database.Prepare("SELECT *FROM puzzles"); row.Step();) {
        // Rows with puzzle ID 0 are left out.
        if (row.Int(PackColumn::PUZZLE_ID) != 0)
            puzzles[row.Int(PackColumn::PACK)].push_back(ReadPuzzle(row, row.Text(PackColumn::MAP)));
    }
}

void TablePuzzle::LoadDaily(Engine::Database& database) {
    const int today = std::max(UserStorage::PlayDays.Get(), 1);
    for (Engine::Statement row = database.Prepare("SELECT *FROM puzzles_daily"); row.Step();) {
        const int day = row.Int(DailyColumn::DAY);
        // Counts the days that are not kept too, since ConvertDailyPuzzleDay wraps by the last day
        // in the table.
        dailyMaxDay = std::max(dailyMaxDay, day);
        // With today at 50, days up to 10 and days 50 to 60 are kept. The early days stay because
        // other days can fall back to them.
        if (day <= DAILY_WINDOW || (day >= today && day - today <= DAILY_WINDOW)) {
            dailyPuzzles[day].push_back(
                {{row.Int(DailyColumn::MIN_MOVE), row.Int(DailyColumn::REWARD_NUM), row.Text(DailyColumn::MAP)},
                 row.Text(DailyColumn::REWARD_KIND) == "c" ? PuzzleRewardType::Coin : PuzzleRewardType::Hint});
        }
    }
}

void TablePuzzle::LoadHard(Engine::Database& database) {
    for (Engine::Statement row = database.Prepare("SELECT *FROM puzzles_hard"); row.Step();) {
        // A grid of the wrong size throws here, which Init reports as a damaged database.
        std::string mapText = ConvertHardPuzzleFormat(row.Text(PackColumn::MAP));
        puzzles[row.Int(PackColumn::PACK)].push_back(ReadPuzzle(row, std::move(mapText)));
    }
}

std::string TablePuzzle::ConvertHardPuzzleFormat(std::string_view gridText) {
    const auto report = [](char character) { Engine::Log::Error(fmt::format("{} is invalid character", character)); };
    return BoardText::GridToMap(gridText, report);
}

const std::vector<TablePuzzle::PuzzleInfo>& TablePuzzle::GetPack(int levelPack) const {
    const auto found = puzzles.find(levelPack);
    if (found == puzzles.end())
        throw Engine::Error("there is no puzzle pack {}", levelPack);
    return found->second;
}

const TablePuzzle::PuzzleInfo& TablePuzzle::GetPuzzleInfo(int levelPack, int puzzleID) const {
    const int first = GetStartPuzzleID(levelPack);
    if (puzzleID < first)
        throw Engine::Error("pack {} has no puzzle {}", levelPack, puzzleID);
    // An ID past the end gives the last puzzle: in a pack from 11 to 40, puzzle 45 becomes 40 and
    // so index 29. The subtraction relies on the pack being stored in ID order without gaps.
    return GetPack(levelPack)[std::min(puzzleID, GetEndPuzzleID(levelPack)) - first];
}

int TablePuzzle::ConvertDailyPuzzleDay(int day) const {
    if (dailyPuzzles.contains(day))
        return day;
    // If the last day is 365, day 370 becomes day 5. A remainder that is not loaded falls back to
    // day 1, and the test for a positive maximum avoids dividing by zero.
    return dailyMaxDay > 0 && dailyPuzzles.contains(day % dailyMaxDay) ? day % dailyMaxDay : 1;
}

const std::vector<TablePuzzle::DailyPuzzleInfo>& TablePuzzle::GetDay(int day) const {
    const auto found = dailyPuzzles.find(ConvertDailyPuzzleDay(day));
    // Reached when even the fallback day has no puzzles.
    if (found == dailyPuzzles.end())
        throw Engine::Error("there are no daily puzzles for day {}", day);
    return found->second;
}

const TablePuzzle::DailyPuzzleInfo& TablePuzzle::GetDailyPuzzleInfo(int day, int index) const {
    if (index < 0)
        throw Engine::Error("day {} has no daily puzzle {}", day, index);
    return GetDay(day)[ConvertDailyPuzzleIndex(day, index)];
}
