#pragma once

#include <span>

namespace RandomUtil {

// An index, drawn in proportion to the weights; -1 when there are none. It seeds the engine's generator from the frame
// time first, so draws within one hundredth of a second are alike.
int Choose(std::span<const float> probs);

} // namespace RandomUtil
