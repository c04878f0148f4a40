#pragma once

#include "shell/framework/SceneBase.h"

class GameControllerBase;

// A screen that hosts a stage controller. It lets touches through to the board while no popup covers it.
// Fields: those of SceneBase; gameController (else the one below this object).
class SceneStageBase : public SceneBase {
public:
    void Init() override;
    void Enter() override;
    void Exit() override;

protected:
    void OnFrame() override;

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnApplicationPause(bool paused) override;

    Engine::Handle<GameControllerBase> gameController;
    bool enter = false;
};
