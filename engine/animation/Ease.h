#pragma once

#include <string_view>

namespace Engine {

enum class Ease { linear, step, inQuad, outQuad, inOutQuad, inOutSine, inBack, outBack, outBounce, outElastic };

// How far along a move is when `t` of its time has passed: 0 at 0 and 1 at 1, perhaps overshooting in between.
float Evaluate(Ease ease, float t);

void ParseValue(std::string_view text, Ease& ease);

} // namespace Engine
