#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Sprite;

// A gauge: it stretches its foreground sprite from the left, up to the width that scene data gave that sprite, and
// hides it at 0. The sprite's pivot is "0 0.5".
// Fields: foreground, value; fullSize (the sprite's own unless given).
class ProgressBar final : public Component {
public:
    float Value() const;
    // Clamped to between 0 and 1.
    void SetValue(float newValue);
    Sprite& Foreground() const { return *foreground; }

    void DeclareFields(Fields& fields) override;

private:
    void OnCreated() override;

    Handle<Sprite> foreground;
    float value = 0;
    Vec2 fullSize{0};
};

} // namespace Engine
