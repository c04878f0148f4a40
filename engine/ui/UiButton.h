#pragma once

#include "engine/input/PointerListener.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {

// Sinks under a finger and clicks when it lifts. Its object needs a collider. A disabled button is greyed, and
// swallows presses.
// Fields: face (the object that sinks; its own if not given), pressedScale, pressedOffset, sound ("SFX_Button" unless
// given), interactable; target and method (a message that a click also sends, for bindings made in scene data).
class UiButton final : public Component, public PointerListener {
public:
    Action onClick;

    bool IsInteractable() const;
    void SetInteractable(bool on);

    void PlayClickSound() const;

    void DeclareFields(Fields& fields) override;
};

} // namespace Engine
