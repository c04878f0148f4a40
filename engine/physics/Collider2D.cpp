/*
 * Turns box and circle colliders into Box2D shapes, placed in the metres of their body. When a
 * collider goes live or stops being live, the body above it leaves the simulation, and is built
 * again from its live colliders at its next step.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/scene/Fields.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

namespace Engine {

static const Registration<BoxCollider2D> boxRegistration;
static const Registration<CircleCollider2D> circleRegistration;

void Collider2D::DeclareFields(Fields& fields) {
    fields.Add("center", center);
}

void Collider2D::ReshapeBody() {
    if (auto* body = Object().FindAbove<RigidBody2D>())
        body->LeaveWorld();
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(const Affine& toBody) const {
    const Vec2 middle = toBody.Point({center, 0});
    // Each side takes the scale of its own axis: a size of 100 by 50 at scale 0.01 gives halves of
    // 0.5 and 0.25.
    const Vec2 half = 0.5f * size * Vec2(glm::length(toBody.x), glm::length(toBody.y));
    auto shape = std::make_unique<b2PolygonShape>();
    // Box2D aborts on a box with no area.
    shape->SetAsBox(std::max(half.x, b2_linearSlop), std::max(half.y, b2_linearSlop), {middle.x, middle.y},
                    std::atan2(toBody.x.y, toBody.x.x));
    return shape;
}

void BoxCollider2D::DeclareFields(Fields& fields) {
    Collider2D::DeclareFields(fields);
    fields.Add("size", size);
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(const Affine& toBody) const {
    const Vec2 middle = toBody.Point({center, 0});
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = {middle.x, middle.y};
    // A circle must stay round, so only the scale along x counts.
    shape->m_radius = radius * glm::length(toBody.x);
    return shape;
}

void CircleCollider2D::DeclareFields(Fields& fields) {
    Collider2D::DeclareFields(fields);
    fields.Add("radius", radius);
}

} // namespace Engine
