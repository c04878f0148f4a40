#pragma once

#include "engine/scene/Component.h"

#include <memory>

class b2Body;
class b2World;

namespace Engine {

class PhysicsWorld2D;

// A solid thing made of the Collider2Ds at and below its object. It needs a PhysicsWorld2D above it.
// Fields: type (kinematic: it follows its object, and nothing stops it; hinged: it turns about its object's origin when
// it is knocked, and turns the object); simulated.
// For a hinged one: restAngle (degrees, in the world's space); swing (how far it may turn either way from there);
// spring (swings a second); damping (1 brings it back without overshooting).
class RigidBody2D final : public Component {
public:
    enum class Type { kinematic, hinged };

    ~RigidBody2D() override;

    // A body that is not simulated touches nothing, and leaves its object alone. It starts again at rest, from
    // wherever its object then is.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool on);

    void DeclareFields(Fields& fields) override;

private:
    friend class Collider2D;
    friend class PhysicsWorld2D;

    void OnStarted() override;
    void OnDeactivated() override { LeaveWorld(); }

    void BeginStep(const PhysicsWorld2D& owner);
    void ApplySpring();
    void EndStep(const PhysicsWorld2D& owner);

    // The next step puts a body that has left back in, as its colliders then are.
    void EnterWorld(const PhysicsWorld2D& owner);
    void LeaveWorld();
    void AddColliders(const PhysicsWorld2D& owner);
    void AddHinge();

    Type type = Type::kinematic;
    bool simulated = true;
    float restAngle = 0;
    float swing = 60;
    float spring = 5;
    float damping = 0.5f;

    // The world owns both bodies. `post` is the fixed one that a hinge holds on to.
    std::shared_ptr<b2World> world;
    b2Body* body = nullptr;
    b2Body* post = nullptr;
};

} // namespace Engine
