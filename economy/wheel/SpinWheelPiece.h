#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class Label;
class Sprite;
} // namespace Engine

// One slice of a prize wheel. It runs clockwise from its left edge, which belongs to it, to its right edge, which does
// not. Each edge is where a marker object's y axis points.
class SpinWheelPiece : public Engine::Component {
public:
    virtual void Init(int id);

    // Its place among the wheel's pieces.
    int ID() const { return id; }
    int ItemID() const { return itemID; }
    int ItemCount() const { return itemCount; }
    // Its weight in the draw, which has nothing to do with its width.
    float PickUpRate() const { return pickUpRate; }
    // Its width in degrees.
    float AngleRange() const { return angleRange; }

    Engine::Vec2 GetRangeLeft() const;
    Engine::Vec2 GetRangeRight() const;
    bool Holds(Engine::Vec2 direction) const;
    // The counter-clockwise turn that brings the left edge onto `direction`: more than 0, and at most 360 degrees.
    float TurnToReach(Engine::Vec2 direction) const;

    void SetIcon(std::string_view spriteName);
    void UpdateItemCount();

protected:
    void DeclareFields(Engine::Fields& fields) override;

    int itemID = 0;

private:
    int itemCount = 0;
    float pickUpRate = 0;
    Engine::Handle<Engine::Sprite> icon;
    Engine::Handle<Engine::Label> lblCount;
    Engine::Handle<Engine::SceneObject> leftRange;
    Engine::Handle<Engine::SceneObject> rightRange;
    float angleRange = 0;
    int id = 0;
};
