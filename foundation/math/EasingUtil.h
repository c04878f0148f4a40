#pragma once

#include "engine/core/Geometry.h"

#include <glm/ext/quaternion_float.hpp>

#include <numbers>

// Easing curves, Bézier points and springs.
namespace EasingUtil {

inline constexpr float PI_HALF = std::numbers::pi_v<float> / 2;

// Called as a function: the value `t` into a move of length `d` that starts at `b` and changes by `c`.
struct Curve {
    // The share of the change that has been made when the share `u` of the time has passed.
    float (*shape)(float u);

    float operator()(float t, float b, float c, float d) const { return c * shape(t / d) + b; }
};

// In speeds up and Out slows down; InOut and OutIn do one after the other, each over half the time and the change.
// Expo, and Elastic at its calm start, miss their ends by up to a thousandth of the change.
extern const Curve Linear;
extern const Curve SineIn, SineOut, SineInOut, SineOutIn;
extern const Curve QuadIn, QuadOut, QuadInOut, QuadOutIn;
extern const Curve CubicIn, CubicOut, CubicInOut, CubicOutIn;
extern const Curve QuartIn, QuartOut, QuartInOut, QuartOutIn;
extern const Curve QuintIn, QuintOut, QuintInOut, QuintOutIn;
extern const Curve ExpoIn, ExpoOut, ExpoInOut, ExpoOutIn;
extern const Curve CircIn, CircOut, CircInOut, CircOutIn;
extern const Curve BackIn, BackOut, BackInOut, BackOutIn;
extern const Curve BounceIn, BounceOut, BounceInOut, BounceOutIn;
extern const Curve ElasticIn, ElasticOut, ElasticInOut, ElasticOutIn;

// A dying wobble of amplitude `c` around 1, whatever `b` is: a factor for a scale.
float Punch(float t, float b, float c, float d);

// From `p1` to `p2`, drawn towards the control points.
Engine::Vec3 Bezier2(Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 c1, float t);
Engine::Vec3 Bezier3(Engine::Vec3 p1, Engine::Vec3 p2, Engine::Vec3 c1, Engine::Vec3 c2, float t);

// The share of the way that a spring covers in `deltaTime`, taking `strength` thousandths of what is left each
// millisecond. The frame rate makes no difference to it.
float SpringLerp(float strength, float deltaTime);
float SpringLerp(float from, float to, float strength, float deltaTime);
Engine::Vec3 SpringLerp(Engine::Vec3 from, Engine::Vec3 to, float strength, float deltaTime);
glm::quat SpringLerp(glm::quat from, glm::quat to, float strength, float deltaTime);

} // namespace EasingUtil
