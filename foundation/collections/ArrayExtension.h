#pragma once

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "foundation/collections/ListUtil.h"
#include "foundation/math/MathUtil.h"

#include <optional>

// Everyday operations on arrays, vectors and spans. Chance comes from the engine's generator, as it stands.
namespace Tarnex::ArrayExtension {

using ListUtil::ListOf;
using MathUtil::Mean;
using MathUtil::Median;
using MathUtil::StdDev;
using MathUtil::Variance;

template <class List>
int Length(const List& list) {
    return static_cast<int>(std::ranges::size(list));
}

template <class List>
bool IsNullOrEmpty(const List& list) {
    return std::ranges::empty(list);
}

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::ranges::find(list, item) != std::ranges::end(list);
}

template <class List, class Item>
bool Has(const List& list, const Item& item) {
    return Contains(list, item);
}

// Whether they hold the same elements, whatever their order and however often.
template <class List, class Other>
bool SimilarTo(const List& list1, const Other& list2) {
    return ListUtil::Except(list1, list2).empty() && ListUtil::Except(list2, list1).empty();
}

// These look at `count` elements from `startIndex`, forwards and backwards, or at all that are left when it is
// negative. They give -1 when the item is not among them.
template <class List, class Item>
int IndexOf(const List& list, const Item& item, int startIndex = 0, int count = -1) {
    for (int i = startIndex; i >= 0 && i < Length(list) && i - startIndex != count; ++i) {
        if (list[i] == item)
            return i;
    }
    return -1;
}

template <class List, class Item>
int LastIndexOf(const List& list, const Item& item, int startIndex, int count = -1) {
    for (int i = startIndex; i >= 0 && i < Length(list) && startIndex - i != count; --i) {
        if (list[i] == item)
            return i;
    }
    return -1;
}

// The index wraps round at both ends, so -1 is the last element. Throws Error for an empty list.
template <class List>
std::ranges::range_value_t<List> Get(const List& list, int index) {
    const int length = Length(list);
    if (length == 0)
        throw Engine::Error("An empty list has no element {}", index);
    return list[(index % length + length) % length];
}

// Up to `count` elements, after the first `offset`.
template <class List>
ListOf<List> Splice(const List& list, int offset, int count) {
    const auto end = std::ranges::end(list);
    const auto first = std::ranges::next(std::ranges::begin(list), std::max(offset, 0), end);
    return {first, std::ranges::next(first, std::max(count, 0), end)};
}

template <class List>
std::optional<std::ranges::range_value_t<List>> Choice(const List& list) {
    if (IsNullOrEmpty(list))
        return std::nullopt;
    return list[Engine::Random::Range(0, Length(list))];
}

// Not std::shuffle, whose draws differ between standard libraries.
template <class List>
void Shuffle(List& list) {
    for (int i = 0; i < Length(list) - 1; ++i)
        std::ranges::swap(list[i], list[Engine::Random::Range(i, Length(list))]);
}

template <class List>
std::string Join(const List& list, std::string_view separator) {
    std::string text;
    for (const auto& element : list)
        text += fmt::format("{}{}", separator, element);
    return text.erase(0, separator.size());
}

template <class List, class Other>
ListOf<List> Concat(const List& list, const Other& append) {
    ListOf<List> both(std::ranges::begin(list), std::ranges::end(list));
    std::ranges::copy(append, std::back_inserter(both));
    return both;
}

// A longer copy.
template <class List>
ListOf<List> Add(const List& list, const std::ranges::range_value_t<List>& item) {
    return Concat(list, std::span(&item, 1));
}

template <class List, class Item>
void Fill(List& list, const Item& item) {
    std::ranges::fill(list, item);
}

} // namespace Tarnex::ArrayExtension
