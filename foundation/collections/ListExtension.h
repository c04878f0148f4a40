#pragma once

#include "foundation/collections/ArrayExtension.h"
#include "foundation/text/StringExtension.h"

// All of ArrayExtension, and more for vectors.
namespace Tarnex::ListExtension {

using namespace ArrayExtension;

// Does nothing when `dstIndex` is outside the list; throws when `srcIndex` is.
template <class T>
void Swap(std::vector<T>& list, int srcIndex, int dstIndex) {
    if (dstIndex >= 0 && dstIndex < Length(list))
        std::swap(list.at(srcIndex), list[dstIndex]);
}

template <class T>
std::vector<std::string> ToStringArray(const std::vector<T>& list) {
    return ListUtil::Select(list, [](const T& element) { return fmt::format("{}", element); });
}

// These read each element's text as a number, and throw Error for one that is not.
template <class T>
std::vector<float> ToFloatArray(const std::vector<T>& list) {
    return ListUtil::Select(ToStringArray(list), StringExtension::ToFloat);
}

template <class T>
std::vector<int> ToIntArray(const std::vector<T>& list) {
    return ListUtil::Select(ToStringArray(list), StringExtension::ToInt);
}

template <class List, class Function>
void ForEach(List&& list, Function action) {
    std::ranges::for_each(list, action);
}

template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    return list;
}

} // namespace Tarnex::ListExtension
