#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventBus.h"

namespace Engine {
class BoxCollider;
class Label;
class ProgressBar;
class UiButton;
} // namespace Engine

// Opens the bank, and shows how full it is. The popup flies into it as it closes. No screen of this build shows it.
class BankButton : public Engine::Component {
public:
    void Init();
    // It shows only once the bank has been opened.
    void Set();

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnGameEvent(GameEventType type, const EventParam& param);

    Engine::Handle<Engine::UiButton> btnBanck;
    Engine::Handle<Engine::Label> lblConditionState;
    Engine::Handle<Engine::ProgressBar> conditionBar;
    Engine::Handle<Engine::BoxCollider> boxCollider;
};
