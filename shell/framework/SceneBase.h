#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/events/EventBus.h"
#include "shell/framework/SceneType.h"

// The base of the five screens, which stand hidden in the main scene. A visit is Show, Enter, Exit, Hide.
// Overrides call the base first; an override of Enter ends with AnnounceEntered.
class SceneBase : public Engine::Component {
public:
    virtual SceneType GetSceneType() const = 0;

    // Once, at start-up.
    virtual void Init();

    virtual void Show();
    virtual void Hide();

    // The screen hears the event bus from Enter until Exit.
    virtual void Enter();
    virtual void Exit();

protected:
    void DeclareFields(Engine::Fields& fields) override;

    // Every frame while the screen is shown.
    virtual void OnFrame() {}
    virtual void OnGameEvent_NoParam(GameEventType) {}
    virtual void OnGameEvent(GameEventType, const EventParam&) {}

    // Sends ChangeScene, which aims the back key at this screen.
    void AnnounceEntered() const;

private:
    void OnUpdate() final { OnFrame(); }

    Engine::Handle<Engine::SceneObject> uiRoot;
};
