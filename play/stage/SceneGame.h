#pragma once

#include "shell/framework/SceneBase.h"

class GameController;

// The screen on which the level packs are played. It lets touches through to the board while nothing covers it.
// Fields: those of SceneBase; gameController (else the one below this object).
class SceneGame final : public SceneBase {
public:
    SceneType GetSceneType() const override { return SceneType::Game; }

    void Init() override;
    void Enter() override;
    void Exit() override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnFrame() override;
    void OnGameEvent_NoParam(GameEventType type) override;
    void OnApplicationPause(bool paused) override;

    Engine::Handle<GameController> gameController;
    bool enter = false;
    bool tutorial = false;
};
