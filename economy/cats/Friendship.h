#pragma once

#include <string>

// How far a cat is on its way to joining the collection or, once it has joined, to its next level.
struct Friendship {
    int points = 0;
    int goal = 0;

    static Friendship Of(int catID);

    // From 0 to 1.
    float Fraction() const;
    // "3/12"
    std::string Text() const;
};
