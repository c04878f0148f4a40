#pragma once

#include <vector>

// Altered copies of an array, for code that must leave the array itself alone. An index out of range throws.
struct Extensions {
    template <typename T>
    static std::vector<T> ExceptElement(std::vector<T> array, int index) {
        array.erase(array.begin() + (&array.at(index) - array.data()));
        return array;
    }

    template <typename T>
    static std::vector<T> ReplaceElement(std::vector<T> array, int index, const T& element) {
        array.at(index) = element;
        return array;
    }
};
