#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

// Queries over any range, each giving a new list in the range's order.
namespace ListUtil {

template <class List>
using ListOf = std::vector<std::ranges::range_value_t<List>>;

template <class List, class Predicate>
bool All(const List& targets, Predicate predicate) {
    return std::ranges::all_of(targets, predicate);
}

template <class List, class Function>
auto Select(const List& targets, Function select) {
    std::vector<std::decay_t<std::invoke_result_t<Function&, std::ranges::range_reference_t<const List>>>> selected;
    std::ranges::transform(targets, std::back_inserter(selected), select);
    return selected;
}

template <class List, class Predicate>
ListOf<List> TakeWhile(const List& targets, Predicate predicate) {
    return {std::ranges::begin(targets), std::ranges::find_if_not(targets, predicate)};
}

template <class List, class Predicate>
ListOf<List> Where(const List& targets, Predicate predicate) {
    ListOf<List> kept;
    std::ranges::copy_if(targets, std::back_inserter(kept), predicate);
    return kept;
}

// The elements of `a` that are not in `b`.
template <class List, class Other>
ListOf<List> Except(const List& a, const Other& b) {
    return Where(a, [&](const auto& element) { return std::ranges::find(b, element) == std::ranges::end(b); });
}

// `count` integers, going up or down from `start`.
std::vector<int> Range(int start, int count);
std::vector<int> ReverseRange(int start, int count);

} // namespace ListUtil
