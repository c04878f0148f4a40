/*
 * Works out grid directions, angles, tolerant comparisons and jump paths, all from the arguments
 * alone. The direction functions share one table of unit vectors, and the arc test rests on a
 * signed shortest turn.
 */
#include "foundation/math/MathUtil.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Tarnex::MathUtil {
namespace {

using Engine::Vec3;

Vec3 DirectionOf(int index) {
    constexpr Vec3 DIRECTIONS[] = {{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    // The zero vector for an unknown index makes a move stay where it is and IsPast return false.
    return index >= 0 && index < std::ssize(DIRECTIONS) ? DIRECTIONS[index] : Vec3(0);
}

// The shorter turn from one angle to another, from -180 up to 180.
float Turn(float from, float to) {
    // The inner remainder can be negative, so a turn is added before the second. From 350 to 10:
    // -160, then 200, then 20.
    return std::fmod(std::fmod(to - from + 180, 360.0f) + 360, 360.0f) - 180;
}

} // namespace

int AddDirectionIndex(int currDir, int offset) {
    // Adding 8 keeps the remainder from going negative for sums down to -8: direction 0 with
    // offset -1 gives 7 % 4 = 3.
    return (currDir + offset + 8) % 4;
}

Vec3 MoveByDirectionIndex(int currDir, float dist) {
    return MoveByDirectionIndex(currDir, Vec3(0), dist);
}

Vec3 MoveByDirectionIndex(int currDir, Vec3 from, float dist) {
    return from + DirectionOf(currDir) * dist;
}

bool IsPast(int dirIndex, Vec3 pos, Vec3 target) {
    // Measures only along the direction: sideways distance is ignored, and standing exactly on the
    // target is not past it.
    return glm::dot(pos - target, DirectionOf(dirIndex)) > 0;
}

Vec3 CalcPostionOnCircle(float radius, float deg, float cx, float cy) {
    const float angle = glm::radians(deg);
    return {std::cos(angle) * radius + cx, std::sin(angle) * radius + cy, 0};
}

float ToPositiveAngle(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    return rest < 0 || (rest == 0 && angle > 0) ? rest + 360 : rest;
}

float AngleY(Vec3 v1, Vec3 v2) {
    const Vec3 raised(v1.x, v2.y, v1.z);
    // atan2 needs no unit vectors and gives 0 for a zero vector. (1, 0, 0) raised to height 1
    // tilts by 45.
    return glm::degrees(std::atan2(glm::length(glm::cross(v1, raised)), glm::dot(v1, raised)));
}

float BetweeenAngle(float a, float b) {
    const float apart = std::abs(a - b);
    // The angles must be at most a full turn apart, or the result is negative. 350 and 10 are 340
    // apart, which gives 20.
    return std::min(apart, 360 - apart);
}

bool IsAngleBetween(float x, float a, float b) {
    const float toA = Turn(x, a);
    const float toB = Turn(x, b);
    // Opposite signs put `x` between the limits, but also on the far side. For 350 and 10, 0 gives
    // -10 and 10, while 180 gives 170 and -170, whose difference of 340 rules it out.
    return toA * toB < 0 && std::abs(toA - toB) < 180;
}

float RoundToNearest(float v, float roundToNearest) {
    return roundToNearest * std::nearbyint(v / roundToNearest);
}

bool IsSame(float a, float b, float threshold) {
    return std::abs(a - b) <= threshold;
}

bool IsSame(Vec3 a, Vec3 b, float threshold) {
    return IsSame(a.x, b.x, threshold) && IsSame(a.y, b.y, threshold) && IsSame(a.z, b.z, threshold);
}

float CalcJumpDistance(float velocityX, float velocityY, float gravity) {
    const float rise = velocityY / gravity;
    // The peak above the take-off point; the fall is timed from there back to the same level.
    const float height = rise * velocityY - 0.5f * gravity * rise * rise;
    const float fall = std::sqrt(2 * height / gravity);
    return (rise + fall) * velocityX;
}

std::vector<Vec3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length, Vec3 initialPos) {
    std::vector<Vec3> points;
    for (int i = 0; i < length; ++i) {
        // Five points fall at 0, 0.25, 0.5, 0.75 and 1 second. The lower bound of 1 avoids 0 / 0
        // for a single point.
        const float time = static_cast<float>(i) / static_cast<float>(std::max(length - 1, 1));
        points.push_back(initialPos + Vec3(velocityX, velocityY - 0.5f * gravity * time, 0) * time);
    }
    return points;
}

} // namespace Tarnex::MathUtil
