#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/GameEventType.h"

namespace Engine {
class UiButton;
}

// An overlay of the stage screen that teaches one thing. It announces Tutorial_Start when it shows and Tutorial_End
// when the player dismisses it; the board takes no touches in between.
class TutorialBase : public Engine::Component {
public:
    // The first three stages of the first pack.
    static bool IsTutorialStage();

    // Once, from the stage's set-up. An override calls this first.
    virtual void Init();
    void Show();

protected:
    void DeclareFields(Engine::Fields& fields) override;

    // Records that the tutorial has been shown. It runs as the overlay appears, so quitting does not bring it back.
    virtual void CheckTutorialPlaying() = 0;
    virtual void SetPosition() {}
    virtual void OnGameEvent_NoParam(GameEventType /*type*/) {}
    virtual void OnClick_Close() { End(); }
    virtual void OnClick_Equip() { End(); }

private:
    void End();

    Engine::Handle<Engine::UiButton> btnClose;
};
