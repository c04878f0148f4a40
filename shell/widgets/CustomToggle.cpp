/*
 * Keeps the two pictures opposite to each other, and reports the new state when a click flips it.
 */
#include "shell/widgets/CustomToggle.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<CustomToggle> registration;

void CustomToggle::SetOn(bool value) {
    on = value;
    UpdateState();
}

void CustomToggle::UpdateState() {
    imgOn->SetActive(on);
    imgOff->SetActive(!on);
}

void CustomToggle::OnClick() {
    SetOn(!on);
    // Runs after the state and pictures have changed, so the handler can already read the new
    // value through On.
    Engine::Call(onClick, on);
}

void CustomToggle::DeclareFields(Engine::Fields& fields) {
    fields.Add("imgOn", imgOn);
    fields.Add("imgOff", imgOff);
}

void CustomToggle::OnMessage(std::string_view method, std::string_view /*text*/) {
    if (method == "OnClick")
        OnClick();
}
