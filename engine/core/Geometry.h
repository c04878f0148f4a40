#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// An upright rectangle; y points up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

// A rotation, scale and shift: where the three axes and the origin of one space lie in another.
struct Affine {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{0};

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return origin + Direction(p); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
    }

    // A space scaled to nothing has no inverse; everything then maps to its origin.
    Affine Inverse() const;
    // The upright rectangle around the moved corners of `rect`.
    Rect Bounds(const Rect& rect) const;
};

} // namespace Engine
