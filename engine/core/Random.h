#pragma once

#include <cstdint>

// The engine's one generator. The same seed gives the same draws on every machine.
namespace Engine::Random {

void Seed(std::int32_t seed);

// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
// Between the two ends, both included, whichever is the larger.
float Range(float from, float to);
inline float Value() {
    return Range(0.0f, 1.0f);
}

// One element of a list that is not empty.
template <class List>
auto Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

} // namespace Engine::Random
