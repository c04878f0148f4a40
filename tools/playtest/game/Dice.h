#pragma once

#include <algorithm>
#include <random>

// Chance for whoever plays the game. It is apart from the engine's generator, so the game's own draws do not shift it.
class Dice {
public:
    explicit Dice(int seed) : generator(seed) {}

    // From 0 up to but not including `end`.
    int Below(std::size_t end) { return static_cast<int>(generator() % end); }
    float Between(float from, float to) { return from + (to - from) * static_cast<float>(Below(STEPS)) / STEPS; }
    bool OneIn(int count) { return Below(count) == 0; }

    template <class List>
    auto Pick(const List& list) {
        return std::data(list)[Below(std::size(list))];
    }
    template <class T>
    T Pick(std::initializer_list<T> list) {
        return Pick<std::initializer_list<T>>(list);
    }

private:
    static constexpr int STEPS = 1 << 16;

    std::mt19937 generator;
};
