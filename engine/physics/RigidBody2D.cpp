/*
 * Ties a scene object to a Box2D body, made on demand in BeginStep and destroyed by LeaveWorld. A
 * kinematic body is driven from its object through velocities. A hinged one works the other way: a
 * spring pulls it toward its rest angle, and EndStep writes its turn to the object.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Fields.h"

#include <box2d/box2d.h>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

const Registration<RigidBody2D> registration;

b2Vec2 PositionOf(const Affine& space) {
    return {space.origin.x, space.origin.y};
}

// The shorter turn, in radians, from `angle` to the way that `space` faces.
float TurnTo(const Affine& space, float angle) {
    // The remainder keeps the turn within half a circle: from -170 degrees to 170 it is -20, not
    // 340.
    return std::remainder(std::atan2(space.x.y, space.x.x) - angle, FULL_TURN);
}

Affine SpaceOf(const b2Body& body) {
    const b2Transform& pose = body.GetTransform();
    return {{pose.q.c, pose.q.s, 0}, {-pose.q.s, pose.q.c, 0}, {0, 0, 1}, {pose.p.x, pose.p.y, 0}};
}

} // namespace

RigidBody2D::~RigidBody2D() {
    LeaveWorld();
}

void RigidBody2D::SetSimulated(bool on) {
    simulated = on;
    if (!simulated)
        LeaveWorld();
}

void RigidBody2D::DeclareFields(Fields& fields) {
    fields.AddEnum("type", type, {"kinematic", "hinged"});
    fields.Add("simulated", simulated);
    fields.Add("restAngle", restAngle);
    fields.Add("swing", swing);
    fields.Add("spring", spring);
    fields.Add("damping", damping);
}

void RigidBody2D::OnStarted() {
    if (!Object().FindAbove<PhysicsWorld2D>())
        throw Error("{} has a RigidBody2D, but no PhysicsWorld2D above it", Object().Path());
}

void RigidBody2D::BeginStep(const PhysicsWorld2D& owner) {
    if (!body)
        EnterWorld(owner);
    if (type != Type::kinematic)
        return;
    // It travels to where its object now is, and does not jump there, so it knocks what lies on the way.
    const Affine target = owner.SpaceOf(Object());
    // The speed closes the gap over the whole physics step, which the substeps share.
    body->SetLinearVelocity((1 / Time::PHYSICS_STEP) * (PositionOf(target) - body->GetPosition()));
    body->SetAngularVelocity(TurnTo(target, body->GetAngle()) / Time::PHYSICS_STEP);
}

void RigidBody2D::ApplySpring() {
    if (type != Type::hinged)
        return;
    const float frequency = FULL_TURN * spring;
    const float deflection = body->GetAngle() - glm::radians(restAngle);
    // A damped spring's angular acceleration. At spring 5 the frequency is about 31.4, so a still
    // body 0.1 radians off gets about 98.7. Multiplying by the inertia makes light and heavy
    // bodies swing alike.
    const float pull = frequency * frequency * deflection + 2 * damping * frequency * body->GetAngularVelocity();
    body->ApplyTorque(-pull * body->GetInertia(), true);
}

void RigidBody2D::EndStep(const PhysicsWorld2D& owner) {
    if (type != Type::hinged)
        return;
    // What the object still lacks to face as the body does; only this difference is added.
    const float turned = -TurnTo(owner.SpaceOf(Object()), body->GetAngle());
    Object().SetLocalAngles(Object().LocalAngles() + Vec3(0, 0, glm::degrees(turned)));
}

void RigidBody2D::EnterWorld(const PhysicsWorld2D& owner) {
    const Affine space = owner.SpaceOf(Object());
    b2BodyDef definition;
    definition.type = type == Type::kinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.position = PositionOf(space);
    // The spring and the hinge compare plain angles without wrapping. With a rest angle of 180, an
    // object facing -170 must therefore enter as 190.
    definition.angle = glm::radians(restAngle) + TurnTo(space, glm::radians(restAngle));
    world = owner.world;
    body = world->CreateBody(&definition);
    AddColliders(owner);
    if (type == Type::hinged)
        AddHinge();
}

void RigidBody2D::LeaveWorld() {
    // Null parts are skipped, so leaving twice, or before ever entering, does nothing. Destroying
    // a body also destroys its joint.
    for (b2Body* part : {std::exchange(body, nullptr), std::exchange(post, nullptr)}) {
        if (part)
            world->DestroyBody(part);
    }
}

void RigidBody2D::AddColliders(const PhysicsWorld2D& owner) {
    const Affine toBody = SpaceOf(*body).Inverse();
    for (const Collider2D* collider : Object().FindAllBelow<Collider2D>()) {
        // Colliders of another body nested below belong to that one.
        if (!collider->IsLive() || collider->Object().FindAbove<RigidBody2D>() != this)
            continue;
        const std::unique_ptr<b2Shape> shape = collider->MakeShape(toBody * owner.SpaceOf(collider->Object()));
        b2FixtureDef fixture;
        fixture.shape = shape.get();
        fixture.density = 1;
        fixture.friction = 0;
        // Box2D clones the shape, so the local one may go after this.
        body->CreateFixture(&fixture);
    }
}

void RigidBody2D::AddHinge() {
    b2BodyDef fixed;
    fixed.position = body->GetPosition();
    // The post stands at the rest angle, so the limits count from there and not from the angle at
    // entry: rest 30 with swing 60 allows -30 to 90.
    fixed.angle = glm::radians(restAngle);
    post = world->CreateBody(&fixed);

    b2RevoluteJointDef hinge;
    hinge.bodyA = post;
    hinge.bodyB = body;
    hinge.enableLimit = true;
    hinge.upperAngle = glm::radians(std::abs(swing));
    hinge.lowerAngle = -hinge.upperAngle;
    world->CreateJoint(&hinge);
}

} // namespace Engine
