#pragma once

#include "shell/framework/PopupBase.h"

// Asks whether the player wants notifications. The profile remembers that they have been asked.
class PanelNotification : public PopupBase {
public:
    void Init(PopupType type) override;
    void Open(Action onFinishOpening, Action onClose) override;

    // onClose runs after the popup has closed.
    void Set(std::function<void(bool yes)> onClose) { onAnswer = std::move(onClose); }

private:
    void DeclareFields(Engine::Fields& fields) override;
    void Answer(bool yes);

    Engine::Handle<Engine::UiButton> btnNo;
    Engine::Handle<Engine::UiButton> btnYes;
    std::function<void(bool)> onAnswer;
};
