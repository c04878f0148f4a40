/*
 * Inverts affine transforms and finds the bounds of transformed rectangles.
 */
#include "engine/core/Geometry.h"

#include <glm/matrix.hpp>

namespace Engine {

Affine Affine::Inverse() const {
    const glm::mat3 axes(x, y, z);
    if (glm::determinant(axes) == 0)
        return {Vec3(0), Vec3(0), Vec3(0), Vec3(0)};
    const glm::mat3 inverse = glm::inverse(axes);
    return {inverse[0], inverse[1], inverse[2], -(inverse * origin)};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute axes add up the extents: a quarter turn makes a 4 by 2 rectangle 2 by 4.
    const Vec2 size = glm::abs(Vec2(x)) * rect.Size().x + glm::abs(Vec2(y)) * rect.Size().y;
    return Rect::Around(Point({rect.Center(), 0}), size);
}

} // namespace Engine
