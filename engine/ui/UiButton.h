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

private:
    struct Pose {
        Vec3 position{0};
        Vec3 scale{1};
    };

    void OnCreated() override;
    void OnUpdate() override;
    void OnDeactivated() override;
    void OnPointerEnter() override;
    void OnPointerLeave() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick() override;

    // From 0, at rest, to 1.
    void Sink(float amount);

    Handle<SceneObject> face;
    float pressedScale = 0.94f;
    Vec2 pressedOffset{0};
    std::string sound = "SFX_Button";
    bool interactable = true;
    Handle<SceneObject> target;
    std::string method;

    bool held = false;
    bool slidOff = false;
    float sunk = 0;
    Pose rest;
    Pose posed;
};

} // namespace Engine
