/*
 * Computes easing curves, a punch wobble, Bézier points and spring steps. A curve wraps a function
 * from the share of time to the share of change. Templates take one accelerating shape per family
 * and derive the slowing and two-part variants from it. The springs all reduce to one share of the
 * remaining way, which is then used to interpolate numbers, vectors or rotations.
 */
#include "foundation/math/EasingUtil.h"

#include "foundation/math/SinLookup.h"

#include <glm/ext/quaternion_common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace EasingUtil {
namespace {

using Shape = float (*)(float);

constexpr float FULL_TURN = std::numbers::pi_v<float> * 2;

constexpr float OVERSHOOT = 1.70158f;
constexpr float ELASTIC_PERIOD = 0.3f;

// Each family is one shape that speeds up. Its other three curves are made from that.

template <Shape In>
float Reversed(float u) {
    // Turns the shape half round about its midpoint: squaring gives 0.25 at 0.5, so its reverse
    // gives 0.75.
    return 1 - In(1 - u);
}

template <Shape First, Shape Second>
float Joined(float u) {
    // Each shape runs at double speed over half the height. QuadInOut is 0.25 / 2 = 0.125 at 0.25,
    // and (1 + 0.75) / 2 = 0.875 at 0.75.
    return (u < 0.5f ? First(2 * u) : 1 + Second(2 * u - 1)) / 2;
}

template <Shape In, Shape Out = Reversed<In>>
constexpr Shape IN_OUT = Joined<In, Out>;

template <Shape In, Shape Out = Reversed<In>>
constexpr Shape OUT_IN = Joined<Out, In>;

template <int Exponent>
float Power(float u) {
    return std::pow(u, static_cast<float>(Exponent));
}

float Sine(float u) {
    return 1 - SinLookup::CosWithRadian(u * PI_HALF);
}

float Expo(float u) {
    return std::exp2(10 * (u - 1));
}

float Circ(float u) {
    // A `u` beyond 1 puts a negative number under the root and yields NaN, so the time must not
    // run past the length.
    return 1 - std::sqrt(1 - u * u);
}

// The halves of BackInOut and ElasticInOut are stretched, so that they swing as far as the whole curves do.
template <bool Half = false>
float Back(float u) {
    const float overshoot = Half ? OVERSHOOT * 1.525f : OVERSHOOT;
    // Below zero until `u` passes overshoot / (overshoot + 1), about 0.63 for the whole curve;
    // this is the backswing.
    return u * u * ((overshoot + 1) * u - overshoot);
}

template <bool Half = false>
float Elastic(float u) {
    const float period = Half ? ELASTIC_PERIOD * 1.5f : ELASTIC_PERIOD;
    // The cosine is 1 at `u` = 1, whatever the period, so the swing ends exactly on its target.
    return Expo(u) * std::cos((u - 1) * FULL_TURN / period);
}

template <bool Half = false>
float ElasticLanding(float u) {
    // Elastic is not quite 0 at its start, so its reverse would stop slightly off 1; the end is
    // pinned instead.
    return u == 1 ? 1 : Reversed<Elastic<Half>>(u);
}

// A fall and three ever lower hops, all under the same gravity.
float BounceLanding(float u) {
    const float x = u * 2.75f;
    // The pieces meet at 1, where `x` is 1, 2 and 2.5, and the last lands at 2.75. Changing a
    // `middle` or `top` alone would make the curve jump.
    const auto hop = [x](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (x < 2)
        return x < 1 ? hop(0, 0) : hop(1.5f, 0.75f);
    return x < 2.5f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

constexpr Shape BOUNCE = Reversed<BounceLanding>;

} // namespace

const Curve Linear{Power<1>};
const Curve SineIn{Sine}, SineOut{Reversed<Sine>}, SineInOut{IN_OUT<Sine>}, SineOutIn{OUT_IN<Sine>};
const Curve QuadIn{Power<2>}, QuadOut{Reversed<Power<2>>}, QuadInOut{IN_OUT<Power<2>>}, QuadOutIn{OUT_IN<Power<2>>};
const Curve CubicIn{Power<3>}, CubicOut{Reversed<Power<3>>}, CubicInOut{IN_OUT<Power<3>>}, CubicOutIn{OUT_IN<Power<3>>};
const Curve QuartIn{Power<4>}, QuartOut{Reversed<Power<4>>}, QuartInOut{IN_OUT<Power<4>>}, QuartOutIn{OUT_IN<Power<4>>};
const Curve QuintIn{Power<5>}, QuintOut{Reversed<Power<5>>}, QuintInOut{IN_OUT<Power<5>>}, QuintOutIn{OUT_IN<Power<5>>};
const Curve ExpoIn{Expo}, ExpoOut{Reversed<Expo>}, ExpoInOut{IN_OUT<Expo>}, ExpoOutIn{OUT_IN<Expo>};
const Curve CircIn{Circ}, CircOut{Reversed<Circ>}, CircInOut{IN_OUT<Circ>}, CircOutIn{OUT_IN<Circ>};
const Curve BackIn{Back<>}, BackOut{Reversed<Back<>>}, BackInOut{IN_OUT<Back<true>>}, BackOutIn{OUT_IN<Back<>>};
const Curve BounceIn{BOUNCE}, BounceOut{BounceLanding}, BounceInOut{IN_OUT<BOUNCE>}, BounceOutIn{OUT_IN<BOUNCE>};
const Curve ElasticIn{Elastic<>}, ElasticOut{ElasticLanding<>},
    ElasticInOut{IN_OUT<Elastic<true>, ElasticLanding<true>>}, ElasticOutIn{OUT_IN<Elastic<>, ElasticLanding<>>};

float Punch(float t, float /*b*/, float c, float d) {
    const float u = t / d;
    // At the end the sine is not zero, so without this the scale would keep an offset of nearly a
    // thousandth of `c`.
    if (u == 0 || u == 1)
        return 1;
    return 1 + c * std::exp2(-10 * u) * SinLookup::SinWithRadian(u * FULL_TURN / ELASTIC_PERIOD);
}

Engine::Vec3 Bezier2(Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 c1, float t) {
    return glm::mix(glm::mix(p1, c1, t), glm::mix(c1, p2, t), t);
}

Engine::Vec3 Bezier3(Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 c1, Engine::Vec3 c2, float t) {
    // Bezier2 takes its control point last: the first curve runs from `p1` to `c2`, the second
    // from `c1` to `p2`.
    return glm::mix(Bezier2(p1, c2, c1, t), Bezier2(c1, p2, c2, t), t);
}

float SpringLerp(float strength, float deltaTime) {
    // Time counts in whole milliseconds, so a step shorter than half of one moves nothing, and
    // neither does a negative one.
    const float milliseconds = std::max(0.0f, std::nearbyint(deltaTime * 1000));
    // What is left shrinks by the same factor each millisecond: strength 100 over 16 ms covers 1 -
    // 0.9^16, about 0.81. Two steps of 8 ms leave the same remainder.
    return 1 - std::pow(1 - std::clamp(strength * 0.001f, 0.0f, 1.0f), milliseconds);
}

float SpringLerp(float from, float to, float strength, float deltaTime) {
    return std::lerp(from, to, SpringLerp(strength, deltaTime));
}

Engine::Vec3 SpringLerp(Engine::Vec3 from, Engine::Vec3 to, float strength, float deltaTime) {
    return glm::mix(from, to, SpringLerp(strength, deltaTime));
}

glm::quat SpringLerp(glm::quat from, glm::quat to, float strength, float deltaTime) {
    return glm::slerp(from, to, SpringLerp(strength, deltaTime));
}

} // namespace EasingUtil
