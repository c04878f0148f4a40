#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>

class b2Shape;

namespace Engine {

// A solid part, while it is live, of the RigidBody2D on its object or the nearest one above. The pointer does not see
// it; that is BoxCollider's job.
// Fields: center.
class Collider2D : public Component {
public:
    // `toBody` leads from the local units of its object to the body's metres.
    virtual std::unique_ptr<b2Shape> MakeShape(const Affine& toBody) const = 0;

    void DeclareFields(Fields& fields) override;

protected:
    Vec2 center{0};

private:
    void OnActivated() override { ReshapeBody(); }
    void OnDeactivated() override { ReshapeBody(); }

    void ReshapeBody();
};

// Fields: center, size.
class BoxCollider2D final : public Collider2D {
public:
    std::unique_ptr<b2Shape> MakeShape(const Affine& toBody) const override;
    void DeclareFields(Fields& fields) override;

private:
    Vec2 size{100};
};

// Fields: center, radius.
class CircleCollider2D final : public Collider2D {
public:
    std::unique_ptr<b2Shape> MakeShape(const Affine& toBody) const override;
    void DeclareFields(Fields& fields) override;

private:
    float radius = 50;
};

} // namespace Engine
