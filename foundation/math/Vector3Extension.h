#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tarnex {

// The points p for which dot(normal, p) + distance is 0.
struct Plane {
    Engine::Vec3 normal{0, 1, 0};
    float distance = 0;
};

struct Ray {
    Engine::Vec3 origin{0};
    Engine::Vec3 direction{0, 0, 1};
};

// Vectors as places and as rotations in degrees. Rounding takes halves to the even integer.
namespace Vector3Extension {

using Engine::Vec3;

bool IsZero(Vec3 v);
bool SafeEquals(Vec3 a, Vec3 b, float threshold);
// Nothing when the ray runs along the plane or away from it.
std::optional<Vec3> RayIntersectionPoint(const Plane& plane, const Ray& ray);

// Projections onto a plane through the origin.
Vec3 Flattened(Vec3 v, Vec3 planeNormal);
inline Vec3 FlatX(Vec3 v) {
    return {0, v.y, v.z};
}
inline Vec3 FlatY(Vec3 v) {
    return {v.x, 0, v.z};
}
inline Vec3 FlatZ(Vec3 v) {
    return {v.x, v.y, 0};
}
inline Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Engine::Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}
inline Engine::Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}

Vec3 ToRound(Vec3 v);
glm::ivec3 ToIntVector3(Vec3 v);

// The turn about y in whole degrees from 0 to 359, in quarter turns from 0 to 3, and as the nearest right angle.
int To90Y(Vec3 v);
int ToDirIndex(Vec3 v);
Vec3 To90(Vec3 v);
// The direction index (see MathUtil) that leads from one place to another; -1 unless they share their x or their z.
int ToDirIndex(Vec3 v, Vec3 towards);
// Each angle brought to 0 up to 360.
Vec3 ToPositive(Vec3 v);
// `rot`, turned about y to look along `pos - lookPos`.
Vec3 LookRotationY(Vec3 pos, Vec3 rot, Vec3 lookPos);

// The three components with `separator` between them; StringExtension::ToVector3 reads them back.
std::string ToStringCode(Vec3 v, std::string_view separator);
std::string ToStringCode(Vec3 v, int precision, std::string_view separator);
std::string ToStringCodeRound(Vec3 v, std::string_view separator);
std::string ToStringCodeRound(Vec3 v, int x, int y, int z, std::string_view separator);
// To three decimals. With `zeroIsNull` a zero is left out, and the zero vector is the empty text.
std::string ToStringCodeCompact(Vec3 v, std::string_view separator, bool zeroIsNull);

} // namespace Vector3Extension
} // namespace Tarnex
