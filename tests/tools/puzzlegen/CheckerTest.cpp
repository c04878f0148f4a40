/*
 * Damages puzzles on purpose and checks that the checker complains about the right thing.
 * CheckPuzzles() gets a few written-out records and judges them one by one and for kinship.
 * CheckCollection() gets the whole shipped set with one change and judges order, completeness and
 * the climb in difficulty. The complaints are matched by a part of their text.
 */
#include "tools/puzzlegen/Checker.h"

#include "tools/puzzlegen/Database.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace PuzzleGen;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Records = std::vector<PuzzleRecord>;

// A place outside pack 1, whose stages have demands of their own in the cases below.
constexpr Place STAGE{Table::Normal, 2, 1};

TEST(Checker, NamesWhatIsWrongWithAPuzzle) {
    // In the first case the upright block in column 3 covers rows 0 to 2 and bars the way in row
    // 2. It slides down, then the first block leaves: two moves, not three. The fixed piece in row
    // 5 of the second case stops that slide. For "can never move", two blocks of 3 fill a row of
    // 6.
    const struct {
        PuzzleRecord record;
        const char* complaint;
    } cases[] = {
        {{STAGE, 3, "0,2,1,1,2 3,0,0,0,3"}, "takes 2 moves, but 3"},
        {{STAGE, 2, "0,2,1,1,2 3,0,0,0,3 3,5,1,2,1"}, "cannot get out"},
        {{STAGE, 1, "2,2,1,1,2 0,2,1,0,2"}, "lies in its row"},
        {{STAGE, 1, "2,2,1,1,2 0,2,0,2,1"}, "lies in its row"},
        {{STAGE, 1, "0,2,1,1,2 0,0,1,0,3 3,0,1,0,3"}, "can never move"},
        {{STAGE, 1, "0,2,1,1,2 1,1,0,0,2"}, "overlap"},
        {{STAGE, 1,
          "0,2,1,1,2 0,0,1,0,2 2,0,1,0,2 0,1,1,0,2 2,1,1,0,2 0,3,1,0,2 2,3,1,0,2 0,4,1,0,2 2,4,1,0,2 "
          "0,5,1,0,2 2,5,1,0,2"},
         "too many positions"},
        {{{Table::Hard, 17, 1}, 1, "?...........XX......................"}, "unknown character '?'"},
        {{{Table::Normal, 1, 1}, 1, "0,2,1,1,2"}, "first stage"},
        {{{Table::Normal, 1, 3}, 2, "0,2,1,1,2 3,0,0,0,3"}, "coin"},
        {{{Table::Normal, 1, 3}, 2, "0,2,1,1,2 3,0,0,0,3 0,5,1,0,2"}, "coin"},
        // The solver's own road uncovers the cell, but a player may as well slide that block to the left.
        {{{Table::Normal, 1, 3}, 3, "0,2,1,1,2 2,0,0,0,3 1,5,1,0,2"}, "coin"},
    };
    // ElementsAre with one matcher demands exactly one complaint, so a record must break no second
    // rule.
    for (const auto& [record, complaint] : cases)
        EXPECT_THAT(CheckPuzzles(Records{record}, 1), ElementsAre(HasSubstr(complaint))) << record.text;
}

TEST(Checker, KnowsAFamilyFromAnyOfItsPositions) {
    // The third record is the first with its blocks slid along and listed in another order. The
    // second differs in that its loose block lies in row 5 instead of 4, and no slide changes a
    // block's row, so it draws no complaint.
    const Records records = {
        {STAGE, 2, "0,2,1,1,2 3,0,0,0,3 0,4,1,0,2"},
        {{Table::Daily, 1, 1}, 2, "0,2,1,1,2 3,0,0,0,3 0,5,1,0,2"},
        {{Table::Daily, 1, 2}, 2, "4,4,1,0,2 1,2,1,1,2 3,1,0,0,3"},
    };
    EXPECT_THAT(CheckPuzzles(records, 2), ElementsAre("day 1, puzzle 2: it is of one family with stage 2_1"));
}

TEST(Checker, NamesWhatIsWrongWithTheCollection) {
    using Damage = std::function<void(Records&)>;
    // Builds a damage that changes a whole pack, for rules that look at the pack as one.
    const auto inPack = [](int pack, std::function<void(PuzzleRecord&)> change) -> Damage {
        // Copies `change` and `pack`, because the returned function outlives this call.
        return [=](Records& records) {
            for (PuzzleRecord& record : records) {
                // The group of a daily record is its day, so day 9 would otherwise be taken for
                // pack 9.
                if (record.place.table != Table::Daily && record.place.group == pack)
                    change(record);
            }
        };
    };
    const struct {
        Damage damage;
        const char* complaint;
    } cases[] = {
        {[](Records& records) { std::swap(records[6], records[7]); }, "stage 1_7: its row is missing or out of order"},
        {[](Records& records) { records.pop_back(); }, "day 365, puzzle 3: its row is missing"},
        {[](Records& records) { records.push_back(records[0]); }, "no such puzzle"},
        {[](Records& records) { records[10].minMove += 2; }, "pack 1: it must climb"},
        {inPack(9, [](PuzzleRecord& record) { record.minMove -= 2; }), "pack 9: it is no harder"},
        {inPack(20, [](PuzzleRecord& record) { record.minMove = 44; }), "pack 20: it must reach 45"},
        {inPack(101, [](PuzzleRecord& record) { record.text = "0,2,1,1,2"; }), "pack 101: no puzzle has fixed"},
        {inPack(4, [](PuzzleRecord& record) { record.reward = 0; }), "pack 4: about every tenth"},
        {[](Records& records) { records.back().text = "0,2,1,1,2 0,0,1,2,1"; }, "cannot show fixed obstacles"},
        {[](Records& records) { records.back().minMove = 2; }, "day 365, puzzle 3: it is no harder"},
        {[](Records& records) { records.back().reward = 0; }, "some day has no reward"},
    };

    const Records shipped = ReadDatabase(SHIPPED_PUZZLES);
    // Must hold first: a complaint that the undamaged set already drew would let a case pass for
    // nothing.
    ASSERT_THAT(CheckCollection(shipped), IsEmpty());
    for (const auto& [damage, complaint] : cases) {
        // A fresh copy for each case, so that damages do not add up.
        Records records = shipped;
        damage(records);
        // One damage may break several rules at once, so other complaints are allowed beside the
        // expected one.
        EXPECT_THAT(CheckCollection(records), Contains(HasSubstr(complaint)));
    }
}

} // namespace
