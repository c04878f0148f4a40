#pragma once

#include "play/tutorials/TutorialBase.h"

// On the third stage, once: hides a coin under a block and points at it.
class TutorialCoin final : public TutorialBase {
public:
    // Row 5, column 1.
    static constexpr int COIN_INDEX = 31;

    static bool IsCoinTutorialStage();

private:
    void CheckTutorialPlaying() override;
    void SetPosition() override;
    void OnGameEvent_NoParam(GameEventType type) override;
};
