#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/GameEventType.h"

// Tells whether an interstitial would be due, by the time since the last ad and the stages cleared since the launch.
// The membership offer stands back when one is.
class AdsPlayControl final : public Engine::Component {
public:
    // Starts counting clears.
    void Init();

    bool CanInterstitialPlay() const;
    // The clears that make an interstitial due; a beginner gets more.
    int GetBaseStage() const;

    // Plays an interstitial if one is due, and begins the count again. onEnd runs either way.
    void HandleInterstitial(Action onEnd);
    void PlayInterstitial(Action onEnd);
    // Plays nothing: onEnd runs for an ad-free player, and only for one.
    void ForcePlayInterstitial(Action onEnd);

private:
    void OnGameEvent_NoParam(GameEventType type);

    int clearStageNum = 0;
};
