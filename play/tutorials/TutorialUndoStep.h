#pragma once

#include "play/tutorials/TutorialBase.h"

// The tip that the free undos are used up and the next ones cost coins. The undo itself records that it was shown.
class TutorialUndoStep final : public TutorialBase {
public:
    void Init() override;

    // Each runs after its button has dismissed the tip.
    void SetActionCallback(Action equipAction, Action closeAction);

private:
    void DeclareFields(Engine::Fields& fields) override;
    void CheckTutorialPlaying() override {}
    void OnClick_Close() override;
    void OnClick_Equip() override;

    Engine::Handle<Engine::UiButton> btnEquip;
    Action equipCallback;
    Action closeCallback;
};
