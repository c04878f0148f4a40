/*
 * Builds a list of stages for each level from the pack's range of puzzles, then lays the saved
 * record of each stage over its defaults. Lookups and edits then work on these lists in memory,
 * and saving a stage writes its whole record back under its key. Until Set has run there are no
 * stages, and a lookup by level throws. Set also rebuilds the lists, so a pointer or reference to
 * a stage taken before it must not be used after it.
 */
#include "puzzle/stages/TableStage.h"

#include "engine/core/Error.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/FieldText.h"
#include "puzzle/tables/TableLevelPack.h"

#include <algorithm>

namespace {

using StageData = TableStage::StageData;

// The fields of a record text. Older saves end before PERFECT, or before FIRST_PLAY.
enum Field : std::size_t { CLEARED, LOCKED, STAR_NUM, BEST_MOVE, PERFECT, FIRST_PLAY };

// The flags need {:d} to come out as 1 or 0; as "true" they would make ToInts reject the whole
// record. A stage cleared with 3 stars in 12 moves, perfect and already played, gives
// "1|0|3|12|1|0".
std::string WriteRecord(const StageData& stage) {
    return fmt::format("{:d}|{:d}|{}|{}|{}|{:d}", stage.cleared, stage.locked, stage.starNum, stage.bestMove,
                       stage.perfect, stage.firstPlay);
}

// Leaves the stage as it is when the text is no record.
void ReadRecord(std::string_view text, int minMove, StageData& stage) {
    const std::vector<int> fields = FieldText::ToInts(text).value_or(std::vector<int>());
    // The first four fields are required. A text that does not parse arrives here as an empty list
    // and is turned away by the same test.
    if (fields.size() <= BEST_MOVE)
        return;
    stage.cleared = fields[CLEARED] == 1;
    stage.locked = fields[LOCKED] == 1;
    stage.starNum = fields[STAR_NUM];
    stage.bestMove = fields[BEST_MOVE];
    // A record without this field has it worked out from the best move: "1|0|3|12" is perfect when
    // the minimum is 12, and not when it is 11. A best move of 0 means no clear, so it does not
    // count.
    stage.perfect = fields.size() > PERFECT ? fields[PERFECT] : stage.bestMove > 0 && stage.bestMove <= minMove;
    stage.firstPlay = fields.size() <= FIRST_PLAY || fields[FIRST_PLAY] == 1;
}

} // namespace

void TableStage::Set() {
    const TableLevelPack& levels = TableLevelPack::instance();
    const TablePuzzle& puzzles = TablePuzzle::instance();

    stageDatas.clear();
    for (const int levelID : levels.GetAllLevelIdsExceptDaily()) {
        const int pack = levels.GetLevelPack(levelID);
        // Both ends are included, and the ids run without gaps, which GetStageData relies on. A
        // pack with an empty range gets no entry at all, so a list in the map is never empty.
        for (int puzzleID = puzzles.GetStartPuzzleID(pack); puzzleID <= puzzles.GetEndPuzzleID(pack); ++puzzleID) {
            StageData stage{puzzleID, GetKey(levelID, puzzleID)};
            // Only puzzle 1 of the first level starts open. This default has to come before
            // ReadRecord, which replaces it when there is a record.
            stage.locked = levelID != Constants::LEVEL_ID_BEGIN || puzzleID != 1;
            ReadRecord(UserStorage::GetString(stage.key), puzzles.GetMinMove(pack, puzzleID), stage);
            stageDatas[levelID].push_back(std::move(stage));
        }
    }
}

// Saved records are found by this text, so a change of its form would leave the existing ones
// unread.
std::string TableStage::GetKey(int levelID, int puzzleID) {
    return fmt::format("{}_{}", levelID, puzzleID);
}

const StageData* TableStage::GetStageData(int levelID, int puzzleID) const {
    const std::vector<StageData>& stages = GetLevel(levelID);
    // A list need not start at puzzle 1. If its first puzzle is 101, puzzle 103 is at position 2.
    const int position = puzzleID - stages.front().PuzzleID;
    return position >= 0 && position < std::ssize(stages) ? &stages[position] : nullptr;
}

bool TableStage::IsLocked(int levelID, int puzzleID) const {
    // With the switch on, the stage is not looked up, so even an unknown one gives false. The
    // stored flag stays as it was, and the lists of playable and unlocked stages still go by it.
    return !UserStorage::AllStageOpen && GetStage(levelID, puzzleID).locked;
}

void TableStage::SetPlayed(int levelID, int puzzleID) {
    EditStage(levelID, puzzleID).firstPlay = false;
    SaveStageData(levelID, puzzleID);
}

void TableStage::SetStageClear(int levelID, int puzzleID, int starNum, int totalMove,
                               Tarnex::GameClearResult clearResult) {
    // An unknown stage throws here, before anything is changed or saved.
    StageData& stage = EditStage(levelID, puzzleID);
    stage.cleared = true;
    stage.starNum = std::max(stage.starNum, starNum);
    // 0 stands for no earlier clear, so the first one always sets the value. Clears in 14, 16 and
    // 12 moves leave 14, 14 and 12.
    if (stage.bestMove <= 0 || totalMove < stage.bestMove)
        stage.bestMove = totalMove;
    // Once set, the mark stays, whatever later clears are rated.
    if (stage.perfect == 0 && clearResult == Tarnex::GameClearResult::perfect)
        stage.perfect = 1;
    SaveStageData(levelID, puzzleID);

    // After the last stage of a level there is no next one, and Unlock returns without doing
    // anything. The next level is not opened from here.
    Unlock(levelID, puzzleID + 1);
    UserStorage::UpdateTotalMyStarNum();
    UserStorage::UpdateTotalMyPerfectCount();
}

void TableStage::Unlock(int levelID, int puzzleID) {
    if (!GetStageData(levelID, puzzleID))
        return;
    EditStage(levelID, puzzleID).locked = false;
    SaveStageData(levelID, puzzleID);
}

void TableStage::SaveStageData(int levelID, int puzzleID) const {
    const StageData& stage = GetStage(levelID, puzzleID);
    UserStorage::SetString(stage.key, WriteRecord(stage));
}

int TableStage::GetClearedStageNum(int levelID) const {
    return static_cast<int>(std::ranges::count(GetLevel(levelID), true, &StageData::cleared));
}

int TableStage::GetNonClearedPuzzleID(int levelID) const {
    const std::vector<StageData>& stages = GetLevel(levelID);
    // The search ignores the lock, so the stage found may still be closed.
    const auto found = std::ranges::find(stages, false, &StageData::cleared);
    return found == stages.end() ? -1 : found->PuzzleID;
}

std::vector<int> TableStage::GetPlayableStageIds(int levelID) const {
    std::vector<int> ids;
    for (const StageData& stage : GetLevel(levelID)) {
        if (!stage.locked && !stage.cleared)
            ids.push_back(stage.PuzzleID);
    }
    return ids;
}

int TableStage::GetTotalMyStarNum(int levelID) const {
    int stars = 0;
    // Stars on a stage that is not cleared are left out; SetStarNum can put them there.
    for (const StageData& stage : GetLevel(levelID))
        stars += stage.cleared ? stage.starNum : 0;
    return stars;
}

int TableStage::GetTotalMyPerfectCount() const {
    int count = 0;
    // A stage counts when its value is not 0, the same test as in IsPerfect.
    for (const auto& [levelID, stages] : stageDatas)
        count += static_cast<int>(std::ranges::count_if(stages, &StageData::perfect));
    return count;
}

std::map<std::string, std::string> TableStage::GetUnlockedStageDatas() const {
    std::map<std::string, std::string> records;
    for (const auto& [levelID, stages] : stageDatas) {
        for (const StageData& stage : stages) {
            if (!stage.locked)
                records[stage.key] = WriteRecord(stage);
        }
    }
    return records;
}

std::vector<std::string> TableStage::GetAllStageDataKey() const {
    std::vector<std::string> keys;
    // Locked stages are included here, unlike in GetUnlockedStageDatas.
    for (const auto& [levelID, stages] : stageDatas)
        std::ranges::transform(stages, std::back_inserter(keys), &StageData::key);
    return keys;
}

const std::vector<StageData>& TableStage::GetLevel(int levelID) const {
    const auto found = stageDatas.find(levelID);
    if (found == stageDatas.end())
        throw Engine::Error("level {} has no stages", levelID);
    return found->second;
}

const StageData& TableStage::GetStage(int levelID, int puzzleID) const {
    if (const StageData* stage = GetStageData(levelID, puzzleID))
        return *stage;
    throw Engine::Error("there is no stage {}", GetKey(levelID, puzzleID));
}
