#pragma once

#include "play/stage/SceneStageBase.h"

// The screen on which the level packs are played. A tutorial keeps touches from the board, as a popup does.
class SceneGame final : public SceneStageBase {
public:
    SceneType GetSceneType() const override { return SceneType::Game; }

private:
    void OnFrame() override;
    void OnGameEvent_NoParam(GameEventType type) override;

    bool tutorial = false;
};
