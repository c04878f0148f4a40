/*
 * Draws a weighted index by taking one weight after another off a random share of their total
 * until the rest fits within the next.
 */
#include "foundation/math/RandomUtil.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <numeric>

namespace RandomUtil {

int Choose(std::span<const float> probs) {
    const float total = std::accumulate(probs.begin(), probs.end(), 0.0f);
    Engine::Random::Seed(static_cast<std::int32_t>(static_cast<std::int64_t>(Engine::Time::Elapsed() * 100)));
    float rest = total * Engine::Random::Value();

    // The last index needs no test, so rounding in the subtractions cannot run past the end.
    const int last = static_cast<int>(probs.size()) - 1;
    for (int i = 0; i < last; ++i) {
        if (rest < probs[i])
            return i;
        rest -= probs[i];
    }
    return last;
}

} // namespace RandomUtil
