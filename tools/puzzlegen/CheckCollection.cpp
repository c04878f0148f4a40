/*
 * Checks the puzzle collection as a whole and prints its statistics. CheckCollection first
 * compares the rows with the list of expected places, and only when they agree exactly does it sum
 * them up by pack and by daily step and test difficulty, obstacles and rewards. That order
 * matters, because the later checks look up packs and days without testing that they exist.
 * Findings gathers every complaint instead of stopping at the first.
 */
#include "tools/puzzlegen/Checker.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace PuzzleGen {
namespace {

constexpr int STAGES_PER_PACK = 50;
constexpr int LAST_NORMAL_PACK = 16;
constexpr int FIRST_HARD_PACK = 17;
constexpr int LAST_HARD_PACK = 20;
constexpr int TRAVEL_PACKS[] = {101, 102};
constexpr int DAYS = 365;
constexpr int PUZZLES_PER_DAY = 3;

// What the puzzles of one pack, or of one step of the daily set, add up to.
struct Summary {
    // In the order of the records, which CheckCurve and CheckDailies depend on: for a daily step,
    // entry day - 1 belongs to that day.
    std::vector<int> moves;
    int withObstacles = 0;
    int hintRewards = 0;
    int coinRewards = 0;

    void Add(const PuzzleRecord& record) {
        moves.push_back(record.minMove);
        withObstacles += std::ranges::any_of(record.ToBoard().Blocks(), &Block::IsFixed);
        // The sign tells the kind of reward: 2 counts as hints, -20 as coins, and 0 as none.
        hintRewards += record.reward > 0;
        coinRewards += record.reward < 0;
    }

    // This and the next two need at least one record. Collection creates a summary only to add to
    // it, so none there is empty.
    int Fewest() const { return std::ranges::min(moves); }
    int Most() const { return std::ranges::max(moves); }
    double Mean() const { return std::accumulate(moves.begin(), moves.end(), 0.0) / moves.size(); }
};

struct Collection {
    std::map<int, Summary> packs;
    std::map<int, Summary> dailySteps;

    explicit Collection(std::span<const PuzzleRecord> records) {
        for (const PuzzleRecord& record : records) {
            // Daily puzzles are grouped by their number within the day, across all days. Normal
            // and hard packs share one map, which works because their ids do not overlap.
            const auto [table, group, number] = record.place;
            (table == Table::Daily ? dailySteps[number] : packs[group]).Add(record);
        }
    }
};

class Findings {
public:
    void Expect(bool rule, std::string_view subject, std::string_view complaint) {
        if (!rule)
            problems.push_back(fmt::format("{}: {}", subject, complaint));
    }

    std::vector<std::string> problems;
};

std::string PackName(int pack) {
    return fmt::format("pack {}", pack);
}

// Lists the places in the order of the rows: normal packs 1 to 16, the travel packs, the hard
// packs, then the days. That makes 800 + 100 + 200 + 1095 = 2195 rows.
std::vector<Place> ExpectedPlaces() {
    std::vector<Place> places;
    const auto addGroups = [&](Table table, int first, int last, int size) {
        for (int group = first; group <= last; ++group) {
            for (int number = 1; number <= size; ++number)
                places.push_back({table, group, number});
        }
    };
    addGroups(Table::Normal, 1, LAST_NORMAL_PACK, STAGES_PER_PACK);
    for (const int pack : TRAVEL_PACKS)
        addGroups(Table::Normal, pack, pack, STAGES_PER_PACK);
    addGroups(Table::Hard, FIRST_HARD_PACK, LAST_HARD_PACK, STAGES_PER_PACK);
    addGroups(Table::Daily, 1, DAYS, PUZZLES_PER_DAY);
    return places;
}

// The game finds a puzzle by its position among the rows, so their order matters as much as their presence.
void CheckRows(std::span<const PuzzleRecord> records, Findings& findings) {
    const std::vector<Place> expected = ExpectedPlaces();
    // Stops at the first difference, since one missing row shifts all that follow. If stage 2 of
    // pack 1 is missing, its place meets the row of stage 3, and only stage 2 is reported.
    const auto [record, place] = std::ranges::mismatch(records, expected, {}, &PuzzleRecord::place);
    if (place != expected.end())
        findings.Expect(false, place->Name(), "its row is missing or out of order");
    else if (record != records.end())
        findings.Expect(false, record->place.Name(), "the game has no such puzzle");
}

void CheckCurve(const std::map<int, Summary>& packs, Findings& findings) {
    const std::vector<int>& first = packs.at(1).moves;
    // After 5 moves, 5 or 6 may follow; 4 or 7 is a jolt.
    const auto isJolt = [](int moves, int next) { return next < moves || next > moves + 1; };
    findings.Expect(first.front() == 2 && Block::IsInRange(first.back(), 8, 10) &&
                        std::ranges::adjacent_find(first, isJolt) == first.end(),
                    PackName(1), "it must climb a move at a time from 2 to about 9");

    // Runs on from the normal packs into the hard ones, so pack 17 must also average more than
    // pack 16. The travel packs stand outside this climb.
    for (int pack = 2; pack <= LAST_HARD_PACK; ++pack) {
        findings.Expect(packs.at(pack).Mean() > packs.at(pack - 1).Mean(), PackName(pack),
                        "it is no harder than the pack before");
    }
    // Allows an average from 24 to 26.
    findings.Expect(std::abs(packs.at(LAST_NORMAL_PACK).Mean() - 25) <= 1, PackName(LAST_NORMAL_PACK),
                    "it must average about 25 moves");
    findings.Expect(packs.at(LAST_HARD_PACK).Most() >= 45, PackName(LAST_HARD_PACK), "it must reach 45 moves");
}

void CheckPackKinds(const std::map<int, Summary>& packs, Findings& findings) {
    for (int pack = FIRST_HARD_PACK; pack <= LAST_HARD_PACK; ++pack) {
        findings.Expect(packs.at(pack).Fewest() >= 26, PackName(pack), "a hard puzzle must take 26 moves or more");
        // Integer division: 50 / 4 asks for at least 12 puzzles.
        findings.Expect(packs.at(pack).withObstacles >= STAGES_PER_PACK / 4, PackName(pack),
                        "too few puzzles have fixed obstacles");
    }
    for (const int pack : TRAVEL_PACKS) {
        const Summary& travel = packs.at(pack);
        findings.Expect(travel.Mean() >= 12 && travel.Mean() <= 20, PackName(pack), "it must be of middle difficulty");
        findings.Expect(travel.withObstacles > 0, PackName(pack), "no puzzle has fixed obstacles");
    }
    for (const auto& [pack, summary] : packs) {
        // With 50 stages, every tenth gives 5, and one more or fewer is tolerated. This covers the
        // hard and travel packs as well.
        findings.Expect(Block::IsInRange(summary.hintRewards + summary.coinRewards, 4, 6), PackName(pack),
                        "about every tenth puzzle must carry a reward");
    }
}

void CheckDailies(const std::map<int, Summary>& steps, Findings& findings) {
    for (const auto& [number, step] : steps) {
        const std::string name = fmt::format("daily puzzle {}", number);
        findings.Expect(step.withObstacles == 0, name, "the daily screen cannot show fixed obstacles");
        // A puzzle counts as hints, as coins or as neither, so the sum reaches 365 only if each
        // day's puzzle has a reward.
        findings.Expect(step.hintRewards + step.coinRewards == DAYS, name, "some day has no reward");
        findings.Expect(step.hintRewards > 0 && step.coinRewards > 0, name, "hints and coins must be mixed");

        // The first puzzle of a day has none before it, so the condition on number skips it;
        // without that, steps.at(0) would throw. The comparison is day by day, not by average.
        for (int day = 1; number > 1 && day <= DAYS; ++day) {
            findings.Expect(step.moves[day - 1] > steps.at(number - 1).moves[day - 1],
                            Place{Table::Daily, day, number}.Name(), "it is no harder than the one before");
        }
    }
}

} // namespace

// A problem with the rows is returned alone. The other checks would throw or read past the end if
// a pack or a day were absent.
std::vector<std::string> CheckCollection(std::span<const PuzzleRecord> records) {
    Findings findings;
    CheckRows(records, findings);
    if (findings.problems.empty()) {
        const Collection collection(records);
        CheckCurve(collection.packs, findings);
        CheckPackKinds(collection.packs, findings);
        CheckDailies(collection.dailySteps, findings);
    }
    return findings.problems;
}

std::string DescribeCollection(std::span<const PuzzleRecord> records) {
    // The widths in the format below align each number with the end of its heading, so change both
    // together. Kind, id and fewest take 5 + 1 + 3 + 1 + 6 = 16 characters, where the first
    // heading ends.
    std::string table = "          fewest  mean  most  with obstacles  hint rewards  coin rewards\n";
    const auto describe = [&](std::string_view kind, const std::map<int, Summary>& summaries) {
        for (const auto& [id, summary] : summaries) {
            table += fmt::format("{:5} {:3} {:6} {:5.1f} {:5} {:15} {:13} {:13}\n", kind, id, summary.Fewest(),
                                 summary.Mean(), summary.Most(), summary.withObstacles, summary.hintRewards,
                                 summary.coinRewards);
        }
    };
    const Collection collection(records);
    describe("pack", collection.packs);
    describe("daily", collection.dailySteps);
    return table;
}

} // namespace PuzzleGen
