#pragma once

#include "foundation/singleton/SingletonMB.h"
#include "puzzle/board/Board.h"
#include "puzzle/database/PuzzleRewardType.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Database;
}

// Every puzzle of the game, read once from the puzzle database. Asking for a pack that it does not hold throws.
class TablePuzzle final : public SingletonMB<TablePuzzle> {
public:
    static constexpr std::string_view FILE_NAME = "puzzles_cat.db";

    struct PuzzleInfoBase {
        int minMove = 0;
        int rewardNum = 0;
        std::string mapText;

        // A board with blocks of its own, the cat first.
        Board CreateBoard() const;
    };
    struct PuzzleInfo : PuzzleInfoBase {
        int puzzleID = 0;

        // Reports each entry of the map that does not have five fields.
        void CheckMapString(int levelPack) const;
    };
    struct DailyPuzzleInfo : PuzzleInfoBase {
        PuzzleRewardType rewardType = PuzzleRewardType::Hint;

        void CheckMapString(int day) const;
    };

    // Only the first call that succeeds does anything. A persistent copy that is damaged is made afresh, as it is
    // for `deleteOld`; when the shipped file is no better, this throws Error.
    void Init(std::string_view dbFileName, bool deleteOld);

    // An id past the end of the pack means its last puzzle.
    Board GetPuzzle(int levelPack, int puzzleID) const { return GetPuzzleInfo(levelPack, puzzleID).CreateBoard(); }
    int GetMinMove(int levelPack, int puzzleID) const { return GetPuzzleInfo(levelPack, puzzleID).minMove; }
    // Hints when positive, coins when negative.
    int GetRewardNum(int levelPack, int puzzleID) const { return GetPuzzleInfo(levelPack, puzzleID).rewardNum; }

    int GetPuzzelCount(int levelPack) const { return static_cast<int>(GetPack(levelPack).size()); }
    int GetStartPuzzleID(int levelPack) const { return GetPack(levelPack).front().puzzleID; }
    int GetEndPuzzleID(int levelPack) const { return GetStartPuzzleID(levelPack) + GetPuzzelCount(levelPack) - 1; }

    // Only the first days, and those just ahead of the player, are held. Any other day folds to one of them, and an
    // index past the day's last puzzle means its first.
    Board GetDailyPuzzle(int day, int index) const { return GetDailyPuzzleInfo(day, index).CreateBoard(); }
    PuzzleRewardType GetDailyPuzzleRewardType(int day, int index) const;
    int GetDailyPuzzleRewardNum(int day, int index) const { return GetDailyPuzzleInfo(day, index).rewardNum; }
    int GetDailyPuzzleCount(int day) const { return static_cast<int>(GetDay(day).size()); }

private:
    void Load(const std::string& path);
    void LoadNormal(Engine::Database& database);
    void LoadDaily(Engine::Database& database);
    void LoadHard(Engine::Database& database);
    static std::string ConvertHardPuzzleFormat(std::string_view gridText);

    const std::vector<PuzzleInfo>& GetPack(int levelPack) const;
    const PuzzleInfo& GetPuzzleInfo(int levelPack, int puzzleID) const;
    int ConvertDailyPuzzleDay(int day) const;
    int ConvertDailyPuzzleIndex(int day, int index) const { return index < GetDailyPuzzleCount(day) ? index : 0; }
    const std::vector<DailyPuzzleInfo>& GetDay(int day) const;
    const DailyPuzzleInfo& GetDailyPuzzleInfo(int day, int index) const;

    std::map<int, std::vector<PuzzleInfo>> puzzles;
    std::map<int, std::vector<DailyPuzzleInfo>> dailyPuzzles;
    int dailyMaxDay = 0;
    bool init = false;
};
