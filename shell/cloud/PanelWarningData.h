#pragma once

#include "shell/framework/PopupBase.h"

namespace Engine {
class Label;
}

// Asks before one copy of the player's progress replaces the other, and shows what changes.
class PanelWarningData : public PopupBase {
public:
    // Old is the side that will be overwritten.
    struct Data {
        int oldHint = 0;
        int newHint = 0;
        int oldStars = 0;
        int newStars = 0;
        int oldCoins = 0;
        int newCoins = 0;
    };

    void Init(PopupType type) override;

    // onClickBtn runs after the popup has closed.
    void Set(const Data& data, std::function<void(bool ok)> onClickBtn);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void Answer(bool ok);

    Engine::Handle<Engine::UiButton> btnOk;
    Engine::Handle<Engine::UiButton> btnCancel;
    Engine::Handle<Engine::Label> lblOldHint;
    Engine::Handle<Engine::Label> lblNewHint;
    Engine::Handle<Engine::Label> lblOldStars;
    Engine::Handle<Engine::Label> lblNewStars;
    Engine::Handle<Engine::Label> lblOldCoins;
    Engine::Handle<Engine::Label> lblNewCoins;
    std::function<void(bool)> onClickBtn;
};

class PanelWarningDataSave final : public PanelWarningData {};
class PanelWarningDataLoad final : public PanelWarningData {};
