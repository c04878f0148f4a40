#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>

class b2World;

namespace Engine {

class RigidBody2D;

// Simulates the rigid bodies below it, with no gravity. They move in the local space of its object, so a popup can
// slide and swell without shaking them.
// Fields: unitsPerMetre (100 unless given, which suits the UI); substeps (more of them keep fast, small colliders from
// passing through one another).
class PhysicsWorld2D final : public Component {
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    void DeclareFields(Fields& fields) override;

private:
    friend class RigidBody2D;

    void OnPhysicsStep() override;

    // From the local units of `object` to the simulation's metres.
    Affine SpaceOf(const SceneObject& object) const;

    float unitsPerMetre = 100;
    int substeps = 16;
    // Shared with the bodies, which may be destroyed before or after this.
    std::shared_ptr<b2World> world;
};

} // namespace Engine
