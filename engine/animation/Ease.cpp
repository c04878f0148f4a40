/*
 * Maps the elapsed fraction of a move to the fraction covered, by a formula that Evaluate picks.
 */
#include "engine/animation/Ease.h"

#include "engine/scene/Fields.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Dips a tenth below its start.
float Back(float t) {
    constexpr float PULL = 1.70158f;
    return t * t * ((PULL + 1) * t - PULL);
}

// A fall and three bounces, each a quarter as high as the one before.
float Bounce(float t) {
    float time = t * 2.75f;
    if (time < 1)
        return time * time;
    time -= 1;
    float length = 1;
    // In units where the fall lasts 1, the bounces last 1, 0.5 and 0.25, which makes 2.75 in all.
    // For t = 0.5, time is 0.375 into the first, giving 1 - 0.375 * 0.625 = 0.766.
    for (; time > length && length > 0.25f; length /= 2)
        time -= length;
    return 1 - time * (length - time);
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Makes the ends exact: the outElastic formula gives about 1.0005 at 1, and step gets its jump
    // to 1 here.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::linear:
        break;
    case Ease::step:
        return 0;
    case Ease::inQuad:
        return t * t;
    case Ease::outQuad:
        return t * (2 - t);
    case Ease::inOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::inOutSine:
        return (1 - std::cos(PI * t)) / 2;
    case Ease::inBack:
        return Back(t);
    case Ease::outBack:
        return 1 - Back(1 - t);
    case Ease::outBounce:
        return Bounce(t);
    case Ease::outElastic:
        return 1 - std::exp2(-10 * t) * std::cos(t * PI * 20 / 3);
    }
    return t;
}

void ParseValue(std::string_view text, Ease& ease) {
    // The names stand in the order of the enumerators, since the index becomes the value.
    ease = static_cast<Ease>(IndexOfName(text, {"linear", "step", "inQuad", "outQuad", "inOutQuad", "inOutSine",
                                                "inBack", "outBack", "outBounce", "outElastic"}));
}

} // namespace Engine
