/*
 * Turns pointer events into a press animation and a click. Press, release, enter and leave only
 * set flags, which OnUpdate combines with interactable to move the face through Sink. The click
 * arrives as its own event and does not depend on how far the face has sunk.
 */
#include "engine/ui/UiButton.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/sound/Sound.h"

#include <algorithm>

namespace Engine {
namespace {

const Registration<UiButton> registration;

constexpr float SINK_SECONDS = 0.05f;
constexpr float RISE_SECONDS = 0.1f;

} // namespace

bool UiButton::IsInteractable() const {
    return interactable;
}

void UiButton::SetInteractable(bool on) {
    interactable = on;
    Object().SetGreyed(!on);
}

void UiButton::PlayClickSound() const {
    if (!sound.empty())
        Sound::Play(sound);
}

void UiButton::DeclareFields(Fields& fields) {
    fields.Add("face", face);
    fields.Add("pressedScale", pressedScale);
    fields.Add("pressedOffset", pressedOffset);
    fields.Add("sound", sound);
    fields.Add("interactable", interactable);
    fields.Add("target", target);
    fields.Add("method", method);
}

void UiButton::OnCreated() {
    if (!interactable)
        Object().SetGreyed(true);
}

void UiButton::OnUpdate() {
    const bool down = held && !slidOff && interactable;
    // Sinking takes 0.05 seconds and rising 0.1, so a frame of 0.01 seconds adds 0.2 or takes off
    // 0.1.
    const float step = Time::RealDelta() / (down ? SINK_SECONDS : -RISE_SECONDS);
    Sink(std::clamp(sunk + step, 0.0f, 1.0f));
}

// Snaps the face to rest and forgets the press, so that the button does not come back half sunk or
// still held.
void UiButton::OnDeactivated() {
    held = false;
    Sink(0);
}

void UiButton::OnPointerEnter() {
    slidOff = false;
}

void UiButton::OnPointerLeave() {
    slidOff = true;
}

void UiButton::OnPointerDown(const PointerEvent&) {
    held = true;
    slidOff = false;
}

void UiButton::OnPointerUp(const PointerEvent&) {
    held = false;
}

void UiButton::OnPointerClick() {
    if (!interactable)
        return;
    PlayClickSound();
    if (!method.empty())
        (target ? *target : Object()).SendMessage(method);
    Call(onClick);
}

void UiButton::Sink(float amount) {
    if (amount == sunk)
        return;
    SceneObject& object = face ? *face : Object();
    // Whatever moved the face since it was last posed here has given it a new resting pose.
    if (sunk == 0 || object.LocalPosition() != posed.position)
        rest.position = object.LocalPosition();
    if (sunk == 0 || object.LocalScale() != posed.scale)
        rest.scale = object.LocalScale();

    sunk = amount;
    // Worked out from the resting pose, so that steps do not compound: with pressedScale 0.94 and
    // sunk at 0.5, the scale is 0.97 of rest.
    posed = {rest.position + Vec3(pressedOffset * sunk, 0), rest.scale * (1 + (pressedScale - 1) * sunk)};
    object.SetLocalPosition(posed.position);
    object.SetLocalScale(posed.scale);
}

} // namespace Engine
