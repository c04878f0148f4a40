#include "tools/puzzlegen/Curriculum.h"

#include <algorithm>

namespace PuzzleGen {
namespace {

constexpr int STAGES_PER_PACK = 50;
constexpr int DAYS = 365;

// A pack climbs evenly from its first stage to its last, and the next one starts with a breather.
struct Pack {
    Table table;
    int id;
    int firstMoves;
    int lastMoves;
    int obstaclesEvery = 0; // Every so many stages have fixed obstacles; 0 for none.
};

constexpr Pack PACKS[] = {
    {Table::Normal, 1, 3, 9},     {Table::Normal, 2, 7, 11},       {Table::Normal, 3, 8, 12},
    {Table::Normal, 4, 9, 13},    {Table::Normal, 5, 10, 14},      {Table::Normal, 6, 11, 15},
    {Table::Normal, 7, 12, 16},   {Table::Normal, 8, 13, 17},      {Table::Normal, 9, 14, 18},
    {Table::Normal, 10, 15, 20},  {Table::Normal, 11, 16, 21},     {Table::Normal, 12, 18, 22},
    {Table::Normal, 13, 19, 23},  {Table::Normal, 14, 20, 24},     {Table::Normal, 15, 21, 25},
    {Table::Normal, 16, 23, 27},  {Table::Normal, 101, 10, 16, 3}, {Table::Normal, 102, 13, 19, 3},
    {Table::Hard, 17, 26, 30, 3}, {Table::Hard, 18, 29, 34, 2},    {Table::Hard, 19, 33, 38, 2},
    {Table::Hard, 20, 37, 46, 1},
};

// The very first stages bring in one more block at a time.
struct Lesson {
    int moves;
    int sliders;
};

constexpr Lesson LESSONS[] = {{2, 3}, {3, 4}, {3, 5}};

// For every tenth stage of a pack. Hard packs pay double.
constexpr int STAGE_REWARDS[] = {1, -20, 1, -30, 2};

// The three puzzles of a day. Each varies from day to day, within a band that stays under the next.
struct DailyStep {
    int fewestMoves;
    int mostMoves;
    int hints;
    int coins;
};

constexpr DailyStep DAILY_STEPS[] = {{6, 9, 1, 10}, {11, 15, 1, 20}, {17, 22, 2, 30}};

// Enough blocks for the board to look alive, and few enough for a short puzzle to be read at a glance.
Order OrderFor(Place place, int moves) {
    return {.place = place,
            .moves = moves,
            .minSliders = std::min(4 + moves / 2, 10),
            .maxSliders = std::min(5 + moves * 2 / 3, 15)};
}

Order StageOrder(const Pack& pack, int stage) {
    const int climb = (stage - 1) * (pack.lastMoves - pack.firstMoves + 1) / STAGES_PER_PACK;
    Order order = OrderFor({pack.table, pack.id, stage}, pack.firstMoves + climb);

    if (pack.id == 1 && stage <= std::ssize(LESSONS)) {
        order.moves = LESSONS[stage - 1].moves;
        order.minSliders = order.maxSliders = LESSONS[stage - 1].sliders;
    }
    if (pack.obstaclesEvery != 0 && stage % pack.obstaclesEvery == 0)
        order.fixedObstacles = stage / pack.obstaclesEvery % 3 == 0 ? 2 : 1;
    if (stage % 10 == 0)
        order.reward = STAGE_REWARDS[stage / 10 - 1] * (pack.table == Table::Hard ? 2 : 1);
    return order;
}

Order DailyOrder(int day, int index) {
    const DailyStep& step = DAILY_STEPS[index];
    const int moves = step.fewestMoves + (day - 1) % (step.mostMoves - step.fewestMoves + 1);
    Order order = OrderFor({Table::Daily, day, index + 1}, moves);
    // One puzzle a day pays in hints, and which one rotates.
    order.reward = day % std::ssize(DAILY_STEPS) == index ? step.hints : -step.coins;
    return order;
}

} // namespace

std::vector<Order> Curriculum() {
    std::vector<Order> orders;
    for (const Pack& pack : PACKS) {
        for (int stage = 1; stage <= STAGES_PER_PACK; ++stage)
            orders.push_back(StageOrder(pack, stage));
    }
    for (int day = 1; day <= DAYS; ++day) {
        for (int index = 0; index < std::ssize(DAILY_STEPS); ++index)
            orders.push_back(DailyOrder(day, index));
    }
    return orders;
}

} // namespace PuzzleGen
