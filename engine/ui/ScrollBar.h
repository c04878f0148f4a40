#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Widget;

// Shows how far a list has been scrolled, by the place of a thumb on its track. The track is the widget on its own
// object, and runs downwards or to the right, whichever way it is longer. It takes no presses.
// Fields: thumb (a widget on a child); value.
class ScrollBar final : public Component {
public:
    float Value() const { return value; }
    // Clamped to between 0 and 1.
    void SetValue(float newValue);

    void DeclareFields(Fields& fields) override;

private:
    // The track may have been stretched.
    void OnLateUpdate() override { SetValue(value); }

    Handle<Widget> thumb;
    float value = 0;
};

} // namespace Engine
