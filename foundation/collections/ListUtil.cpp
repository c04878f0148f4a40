/*
 * Builds lists of consecutive integers; a negative count gives an empty list.
 */
#include "foundation/collections/ListUtil.h"

#include <numeric>

namespace ListUtil {

std::vector<int> Range(int start, int count) {
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), start);
    return numbers;
}

// Start 5 and count 3 give 5, 4, 3.
std::vector<int> ReverseRange(int start, int count) {
    return Select(Range(0, count), [start](int step) { return start - step; });
}

} // namespace ListUtil
