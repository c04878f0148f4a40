/*
 * Draws random numbers from three separate sources. GetRandom reseeds the engine's generator on
 * every call, the Random functions share one generator seeded on first use, and SeedRandomRange
 * steps a repeatable sequence held in a variable. Weighted draws from the first two end in the
 * same running-sum search.
 */
#include "foundation/math/MathUtil.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>
#include <random>

namespace Tarnex::MathUtil {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Carried from call to call, so every draw from the sequence shifts the ones after it.
std::int64_t sequenceState = 6;

template <class Unit>
std::int64_t WallClockIn() {
    return std::chrono::floor<Unit>(Engine::Time::WallClock().time_since_epoch()).count();
}

std::mt19937& Generator() {
    static std::mt19937 generator(WallClockIn<Ticks>() & 0xFFFF);
    return generator;
}

// The index at which the running sum of the positive weights passes `draw`, or else the last positive one.
int IndexAtSum(std::span<const int> weights, int draw) {
    std::optional<int> index;
    std::int64_t sum = 0;
    // Weights 2, 0, 3: draws 0 and 1 give index 0, draws from 2 up give index 2. Requiring an
    // index keeps a negative draw from stopping before a positive weight is found.
    for (int i = 0; i < std::ssize(weights) && !(index && sum > draw); ++i) {
        if (weights[i] > 0) {
            index = i;
            sum += weights[i];
        }
    }
    if (!index)
        throw Engine::Error("A weighted draw needs a positive weight");
    return *index;
}

template <class Number>
Number SkipGap(Number value, Number gapStart, Number gapEnd) {
    // For 1 to 3 and 10 to 12 the caller draws 1 to 5: 3 stays, while 4 becomes 11 and 5 becomes
    // 12.
    return value > gapStart ? value + gapEnd - gapStart : value;
}

} // namespace

int GetRandom(int min, int max) {
    // The seed is the millisecond within the current second, so it lies between 0 and 999.
    Engine::Random::Seed(static_cast<std::int32_t>(WallClockIn<std::chrono::milliseconds>() % 1000));
    return Engine::Random::Range(min, max);
}

int GetRandom(std::span<const int> randomRates, int valueOffset) {
    int total = 0;
    // Negative rates count as nothing, just as in IndexAtSum, so the draw stays below the sum
    // reached there.
    for (const int rate : randomRates)
        total += std::max(rate, 0);
    return valueOffset + IndexAtSum(randomRates, GetRandom(0, total));
}

float Random() {
    return std::uniform_real_distribution<float>()(Generator());
}

int RandomRange(int max) {
    return RandomRange(0, max);
}

int RandomRange(int min, int max) {
    // The distribution requires its lower bound first, hence the sorting.
    return std::uniform_int_distribution(std::min(min, max), std::max(min, max))(Generator());
}

int RandomRange(int min1, int max1, int min2, int max2) {
    return SkipGap(min1 + RandomRange((max1 - min1) + (max2 - min2)), max1, min2);
}

float RandomRangeFloat(float max) {
    return RandomRangeFloat(0, max);
}

float RandomRangeFloat(float min, float max) {
    return std::min(min, max) + std::abs(max - min) * Random();
}

float RandomRangeFloat(float min1, float max1, float min2, float max2) {
    return SkipGap(min1 + (max1 - min1 + max2 - min2) * Random(), max1, min2);
}

bool RandomBool() {
    return RandomRange(1) == 1;
}

bool RandomBool(float prob) {
    // Random can return exactly 0, which would pass the comparison for a `prob` of 0.
    return prob > 0 && Random() <= prob;
}

int RandomPN() {
    return RandomBool() ? 1 : -1;
}

int RandomChoice(std::span<const int> nums) {
    if (nums.empty())
        throw Engine::Error("There are no numbers to choose from");
    return nums[RandomRange(static_cast<int>(nums.size()) - 1)];
}

int RandomChoice(std::span<const int> weight, int max) {
    // `max` itself can be drawn. For weights 1 and 1, a `max` of 1 splits evenly, while 2 gives
    // the second index two draws in three.
    return IndexAtSum(weight, RandomRange(max));
}

int SeedRandomRange(int max) {
    return SeedRandomRange(0, max);
}

int SeedRandomRange(int min, int max) {
    constexpr std::int64_t MODULUS = 233280;
    // The second remainder brings the result of a negative seed into range. From state 6 the next
    // is 105103, a share of about 0.45, so a range of 0 to 9 yields 4.
    sequenceState = ((sequenceState * 9301 + 49297) % MODULUS + MODULUS) % MODULUS;
    const float share = static_cast<float>(sequenceState) / MODULUS;
    // Widened first, since the full int range would overflow an int.
    const auto count = static_cast<float>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(std::floor(share * count)));
}

int SeedRandomRange(int min, int max, int seed) {
    // Later calls without a seed carry on from here.
    sequenceState = seed;
    return SeedRandomRange(min, max);
}

} // namespace Tarnex::MathUtil
