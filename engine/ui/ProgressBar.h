#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// A gauge: it stretches its foreground sprite from the left, up to the width that scene data gave that sprite, and
// hides it at 0. The sprite's pivot is "0 0.5".
// Fields: foreground, value.
class ProgressBar final : public Component {
public:
    float Value() const;
    // Clamped to between 0 and 1.
    void SetValue(float value);

    void DeclareFields(Fields& fields) override;
};

} // namespace Engine
