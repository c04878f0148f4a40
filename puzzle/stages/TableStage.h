#pragma once

#include "foundation/singleton/SingletonMB.h"
#include "puzzle/stages/GameClearResult.h"

#include <map>
#include <string>
#include <vector>

// The player's progress on every stage of every pack but the daily one. A change is saved at once, as one text under
// the stage's key. Naming a stage that does not exist throws, except to GetStageData and Unlock.
class TableStage final : public SingletonMB<TableStage> {
public:
    struct StageData {
        int PuzzleID = 0;
        std::string key;
        bool cleared = false;
        bool locked = true;
        int starNum = 0;
        // 0 until the first clear.
        int bestMove = 0;
        bool firstPlay = true;
        int perfect = 0;
    };

    // Reads every record anew, once the puzzles and the packs are loaded. One that does not parse reads as fresh.
    void Set();

    // "1_3" is level 1, puzzle 3.
    static std::string GetKey(int levelID, int puzzleID);
    // Null when the level has no such stage.
    const StageData* GetStageData(int levelID, int puzzleID) const;

    bool IsCleared(int levelID, int puzzleID) const { return GetStage(levelID, puzzleID).cleared; }
    // Never, while the debug switch AllStageOpen is on.
    bool IsLocked(int levelID, int puzzleID) const;
    bool IsFirstPlay(int levelID, int puzzleID) const { return GetStage(levelID, puzzleID).firstPlay; }
    bool IsPerfect(int levelID, int puzzleID) const { return GetStage(levelID, puzzleID).perfect != 0; }
    int GetStarNum(int levelID, int puzzleID) const { return GetStage(levelID, puzzleID).starNum; }
    int GetBestMoves(int levelID, int puzzleID) const { return GetStage(levelID, puzzleID).bestMove; }

    void SetPlayed(int levelID, int puzzleID);
    // Keeps the best of this clear and the earlier ones, opens the level's next stage and recounts the profile's
    // totals.
    void SetStageClear(int levelID, int puzzleID, int starNum, int totalMove, Tarnex::GameClearResult clearResult);
    void Unlock(int levelID, int puzzleID);
    // These two wait for SaveStageData.
    void SetStarNum(int levelID, int puzzleID, int value) { EditStage(levelID, puzzleID).starNum = value; }
    void SetBestMove(int levelID, int puzzleID, int value) { EditStage(levelID, puzzleID).bestMove = value; }
    void SaveStageData(int levelID, int puzzleID) const;

    int GetClearedStageNum(int levelID) const;
    // The level's first stage that is not cleared, or -1.
    int GetNonClearedPuzzleID(int levelID) const;
    // Those that are open and not yet cleared.
    std::vector<int> GetPlayableStageIds(int levelID) const;
    int GetTotalMyStarNum(int levelID) const;
    int GetTotalMyPerfectCount() const;

    // For the cloud save: the record texts by key, and every key.
    std::map<std::string, std::string> GetUnlockedStageDatas() const;
    std::vector<std::string> GetAllStageDataKey() const;

private:
    const std::vector<StageData>& GetLevel(int levelID) const;
    const StageData& GetStage(int levelID, int puzzleID) const;
    StageData& EditStage(int levelID, int puzzleID) { return const_cast<StageData&>(GetStage(levelID, puzzleID)); }

    std::map<int, std::vector<StageData>> stageDatas;
};
