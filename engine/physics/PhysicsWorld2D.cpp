/*
 * Steps a Box2D world for the live, simulated bodies below its object. Every body first gets its
 * BeginStep, which creates it in the world if need be; springs and solver then take turns through
 * the substeps, and EndStep carries the results back to the objects. SpaceOf gives both sides one
 * measure.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/scene/Fields.h"

#include <box2d/b2_world.h>

namespace Engine {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
constexpr float SMALLEST_SCALE = 0.01f;

const Registration<PhysicsWorld2D> registration;

} // namespace

PhysicsWorld2D::PhysicsWorld2D() : world(std::make_shared<b2World>(b2Vec2(0, 0))) {
    world->SetAllowSleeping(false);
}

PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::DeclareFields(Fields& fields) {
    fields.Add("unitsPerMetre", unitsPerMetre);
    fields.Add("substeps", substeps);
}

void PhysicsWorld2D::OnPhysicsStep() {
    // A popup that is scaled to nothing has no space in which to measure anything.
    if (glm::length(Object().ToWorld().x) < SMALLEST_SCALE || glm::length(Object().ToWorld().y) < SMALLEST_SCALE)
        return;
    std::vector<RigidBody2D*> bodies = Object().FindAllBelow<RigidBody2D>();
    std::erase_if(bodies, [](const RigidBody2D* body) { return !body->IsLive() || !body->IsSimulated(); });

    for (RigidBody2D* body : bodies)
        body->BeginStep(*this);
    for (int substep = 0; substep < substeps; ++substep) {
        // Box2D clears forces after each Step, so the spring's torque is worked out anew for every
        // substep, from the angle just reached.
        for (RigidBody2D* body : bodies)
            body->ApplySpring();
        world->Step(Time::PHYSICS_STEP / static_cast<float>(substeps), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    }
    for (RigidBody2D* body : bodies)
        body->EndStep(*this);
}

Affine PhysicsWorld2D::SpaceOf(const SceneObject& object) const {
    const float metres = 1 / unitsPerMetre;
    const Affine toMetres{{metres, 0, 0}, {0, metres, 0}, {0, 0, metres}};
    // Read from the right: object to world, world to this object's units, units to metres. At 100
    // units per metre, 250 units become 2.5.
    return toMetres * Object().ToWorld().Inverse() * object.ToWorld();
}

} // namespace Engine
