#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
class TweenScale;
class UiButton;
} // namespace Engine

// One stage of the current pack in the stage list: its number and stars, its lock, and a gift if clearing it brings
// one. The stage that is next to be cleared pulses.
class StageButton final : public Engine::Component {
public:
    void Set(int id);

    bool IsRecentStage() const { return !isLock && !isClear; }

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;

    void SetRecentStageMark();
    void OnClick_Button() const;

    Engine::Handle<Engine::Label> lblStage;
    Engine::Handle<Engine::UiButton> btnSelect;
    Engine::Handle<Engine::SceneObject> lockObj;
    Engine::Handle<Engine::SceneObject> unLockObj;
    std::vector<Engine::Handle<Engine::SceneObject>> stars;
    Engine::Handle<Engine::SceneObject> rewardMark;
    Engine::Handle<Engine::TweenScale> tweenForRecentStage;
    Engine::Handle<Engine::SceneObject> markForRecentStage;

    int id = -1;
    bool isClear = false;
    bool isLock = false;
};
