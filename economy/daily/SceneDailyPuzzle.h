#pragma once

#include "play/stage/SceneStageBase.h"

// The screen on which the daily puzzles are played.
class SceneDailyPuzzle final : public SceneStageBase {
public:
    SceneType GetSceneType() const override { return SceneType::DailyPuzzle; }
};
