/*
 * Declares a popup with a close button and one label, whose text can be set anew for the next
 * message.
 */
#pragma once

#include "shell/framework/PopupBase.h"

#include <string>

namespace Engine {
class Label;
}

// Shows one message, for GameManager::OpenNotice.
class PanelNotice : public PopupBase {
public:
    void Init(PopupType type) override;

    void Set(std::string msg);

private:
    void DeclareFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::UiButton> btnClose;
    Engine::Handle<Engine::Label> lblMsg;
};
