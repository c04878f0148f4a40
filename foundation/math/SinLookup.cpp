/*
 * Looks sines up in a table of one quarter wave. Fold brings an angle into one turn, Sin and Cos
 * mirror it into the first quadrant and set the sign, and Tan divides the two. The radian versions
 * convert to degrees first.
 */
#include "foundation/math/SinLookup.h"

#include <array>
#include <cmath>
#include <numbers>

namespace SinLookup {
namespace {

constexpr int STEPS_PER_DEGREE = 100;
constexpr float DEGREES_PER_RADIAN = 57.29578f;

auto BuildTable() {
    // The extra entry lets 90 itself be looked up.
    std::array<float, 90 * STEPS_PER_DEGREE + 1> table{};
    for (std::size_t step = 0; step < table.size(); ++step) {
        const double radians = static_cast<double>(step) / STEPS_PER_DEGREE * std::numbers::pi / 180;
        table[step] = static_cast<float>(std::trunc(std::sin(radians) * 1e6) / 1e6);
    }
    return table;
}

// The sine of an angle from 0 to 90.
float Quadrant(float deg) {
    static const auto SIN90 = BuildTable();
    // NaN is passed through, since lround gives it no usable index.
    return std::isnan(deg) ? deg : SIN90[static_cast<std::size_t>(std::lround(deg * STEPS_PER_DEGREE))];
}

float Fold(float deg) {
    const float rest = std::fmod(deg, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative angle can round up to 360 itself,
    // which Sin and Cos both accept.
    return rest < 0 ? rest + 360 : rest;
}

} // namespace

float Sin(float deg) {
    const float a = Fold(deg);
    if (a <= 180)
        return Quadrant(a <= 90 ? a : 180 - a);
    return -Quadrant(a <= 270 ? a - 180 : 360 - a);
}

float Cos(float deg) {
    const float a = Fold(deg);
    if (a <= 90 || a > 270)
        return Quadrant(a <= 90 ? 90 - a : a - 270);
    return -Quadrant(a <= 180 ? a - 90 : 270 - a);
}

float Tan(float deg) {
    float a = Fold(deg);
    // Just above a pole the angle is cut down to its hundredth instead of rounded: 90.007 becomes
    // 90, where the cosine is 0.
    if (std::floor(a) == 90 || std::floor(a) == 270)
        a = std::floor(a * STEPS_PER_DEGREE) / STEPS_PER_DEGREE;
    return Sin(a) / Cos(a);
}

float SinWithRadian(float radian) {
    return Sin(radian * DEGREES_PER_RADIAN);
}

float CosWithRadian(float radian) {
    return Cos(radian * DEGREES_PER_RADIAN);
}

float TanWithRadian(float radian) {
    return Tan(radian * DEGREES_PER_RADIAN);
}

} // namespace SinLookup
