#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

// Shows how far a list has been scrolled, by the place of a thumb on its track. It takes no presses.
// Fields: thumb; from, to (the thumb's local position at 0 and at 1); value.
class ScrollBar final : public Component {
public:
    float Value() const { return value; }
    // Clamped to between 0 and 1.
    void SetValue(float newValue);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreated() override { SetValue(value); }

    Handle<SceneObject> thumb;
    Vec2 from{0};
    Vec2 to{0};
    float value = 0;
};

} // namespace Engine
