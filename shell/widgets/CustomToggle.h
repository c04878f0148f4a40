#pragma once

#include "engine/scene/Component.h"

// An on/off switch of two pictures. Its button sends it the message "OnClick".
class CustomToggle final : public Engine::Component {
public:
    std::function<void(bool on)> onClick;

    bool On() const { return on; }
    // Shows a stored setting, without running onClick.
    void SetOn(bool value);

    void UpdateState();
    void OnClick();

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnCreated() override { UpdateState(); }
    void OnMessage(std::string_view method, std::string_view text) override;

    Engine::Handle<Engine::SceneObject> imgOn;
    Engine::Handle<Engine::SceneObject> imgOff;
    bool on = true;
};
