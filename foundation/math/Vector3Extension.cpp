/*
 * Handles vectors as places, as rotations in degrees and as text. To90Y normalises the turn about
 * y, ToDirIndex reduces it to quarter turns, and To90 turns those back into degrees. The text
 * functions round first where asked and all end in Code, which joins the components.
 */
#include "foundation/math/Vector3Extension.h"

#include "foundation/math/MathUtil.h"
#include "foundation/text/StringExtension.h"

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Tarnex::Vector3Extension {
namespace {

// Adding zero turns -0 into 0, which nobody wants to see written.
template <class Write>
std::string Code(Vec3 v, std::string_view separator, Write write) {
    return fmt::format("{0}{3}{1}{3}{2}", write(v.x + 0.0f), write(v.y + 0.0f), write(v.z + 0.0f), separator);
}

Vec3 ToDecimals(Vec3 v, int decimals) {
    // Going through text and back drops trailing zeros later on: 2.5 to two decimals is still
    // written as 2.5.
    const auto round = [decimals](float c) { return StringExtension::ToFloat(fmt::format("{:.{}f}", c, decimals)); };
    return {round(v.x), round(v.y), round(v.z)};
}

} // namespace

bool IsZero(Vec3 v) {
    // This is the squared length, so vectors up to about 0.032 long count as zero.
    return glm::dot(v, v) <= 0.001f;
}

bool SafeEquals(Vec3 a, Vec3 b, float threshold) {
    return MathUtil::IsSame(a, b, threshold);
}

std::optional<Vec3> RayIntersectionPoint(const Plane& plane, const Ray& ray) {
    // Solves dot(normal, origin + direction * reach) + distance = 0. From (0, 5, 0) straight down
    // onto the plane y = 0, reach is -5 / -1 = 5. A parallel ray divides by zero, and the infinity
    // or NaN is caught below.
    const float reach = -(glm::dot(plane.normal, ray.origin) + plane.distance) / glm::dot(plane.normal, ray.direction);
    if (!std::isfinite(reach) || reach < 0)
        return std::nullopt;
    return ray.origin + ray.direction * reach;
}

Vec3 Flattened(Vec3 v, Vec3 planeNormal) {
    const float squaredLength = glm::dot(planeNormal, planeNormal);
    // Dividing by the squared length means the normal need not have length 1. A zero normal leaves
    // the vector as it is.
    return squaredLength == 0 ? v : v - planeNormal * (glm::dot(v, planeNormal) / squaredLength);
}

Vec3 ToRound(Vec3 v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

glm::ivec3 ToIntVector3(Vec3 v) {
    return ToRound(v);
}

int To90Y(Vec3 v) {
    // Rounding has to come before the wrap: 359.6 becomes 360 and then 0, where the other order
    // would give 360.
    return static_cast<int>(ToPositive(ToRound(v)).y);
}

int ToDirIndex(Vec3 v) {
    // The remainder closes the circle: 350 / 90 rounds to 4, which is direction 0 again.
    return static_cast<int>(std::lrint(To90Y(v) / 90.0)) % 4;
}

Vec3 To90(Vec3 v) {
    return {0, ToDirIndex(v) * 90, 0};
}

int ToDirIndex(Vec3 v, Vec3 towards) {
    // Coordinates must match exactly. As x is tested first, two equal places give 2.
    if (v.x == towards.x)
        return v.z > towards.z ? 0 : 2;
    if (v.z == towards.z)
        return v.x > towards.x ? 1 : 3;
    return -1;
}

Vec3 ToPositive(Vec3 v) {
    return glm::mod(v, 360.0f);
}

Vec3 LookRotationY(Vec3 pos, Vec3 rot, Vec3 lookPos) {
    const Vec3 look = pos - lookPos;
    // The angle is 0 along +z and 90 along +x, and mod lifts negative ones, so -90 becomes 270.
    // Two places in line vertically give 0.
    return {rot.x, glm::mod(glm::degrees(std::atan2(look.x, look.z)), 360.0f), rot.z};
}

std::string ToStringCode(Vec3 v, std::string_view separator) {
    return Code(v, separator, [](float c) { return c; });
}

std::string ToStringCode(Vec3 v, int precision, std::string_view separator) {
    return ToStringCode(ToDecimals(v, precision), separator);
}

std::string ToStringCodeRound(Vec3 v, std::string_view separator) {
    return ToStringCodeRound(v, 0, 0, 0, separator);
}

std::string ToStringCodeRound(Vec3 v, int x, int y, int z, std::string_view separator) {
    // The offsets are added after rounding, so they shift the result by whole steps.
    return ToStringCode(ToRound(v) + Vec3(x, y, z), separator);
}

std::string ToStringCodeCompact(Vec3 v, std::string_view separator, bool zeroIsNull) {
    const Vec3 rounded = ToRound(v * 1000.0f) / 1000.0f;
    if (zeroIsNull && rounded == Vec3(0))
        return "";
    // The separators stay when a zero is left out: (0, 1.5, 0) with a comma gives ",1.5,".
    return Code(rounded, separator, [=](float c) { return zeroIsNull && c == 0 ? "" : fmt::format("{}", c); });
}

} // namespace Tarnex::Vector3Extension
