#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace Engine::Random {
namespace {

// The standard fixes this generator's output, but not that of its distributions, so we scale it ourselves.
std::mt19937 generator;

} // namespace

void Seed(std::int32_t seed) {
    generator.seed(static_cast<std::uint32_t>(seed));
}

int Range(int min, int max) {
    const double unit = std::ldexp(static_cast<double>(generator()), -32);
    return static_cast<int>(min + static_cast<std::int64_t>(unit * (static_cast<double>(max) - min)));
}

float Range(float from, float to) {
    return std::lerp(from, to, static_cast<float>(static_cast<double>(generator()) / std::mt19937::max()));
}

} // namespace Engine::Random
