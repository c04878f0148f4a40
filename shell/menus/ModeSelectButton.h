#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/EventBus.h"

namespace Engine {
class Label;
class UiButton;
} // namespace Engine

// A fixed button for one pack. The lists of LevelScrollView.h have taken the place of these, and no screen has any.
class ModeSelectButtonBase : public Engine::Component {
public:
    // `stageType` is the pack's level id.
    void Init(int stageType);
    void Set(int cleared, int total);

    virtual bool IsLocked() const = 0;
    virtual bool IsSelected() const;

    void DeclareFields(Engine::Fields& fields) override;

protected:
    // What a tap does while the pack is locked.
    virtual void OpenLockPopup() const = 0;

    int stageType = -1;

private:
    void OnGameEvent_NoParam(GameEventType type);
    void OnGameEvent(GameEventType type, const EventParam& param);
    void SetLock();
    void OnClickBTN();

    Engine::Handle<Engine::UiButton> btn;
    Engine::Handle<Engine::Label> lblStage;
    Engine::Handle<Engine::SceneObject> lockObj;
    Engine::Handle<Engine::SceneObject> selectedObj;
    Engine::Handle<Engine::SceneObject> newObj;
};

// For a pack that the player reaches in turn.
class LevelSelectButton final : public ModeSelectButtonBase {
public:
    bool IsLocked() const override;

private:
    void OpenLockPopup() const override;
};

// For a pack that the player buys.
class ThemeSelectButton final : public ModeSelectButtonBase {
public:
    bool IsLocked() const override;

private:
    void OpenLockPopup() const override;
};
