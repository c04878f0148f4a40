#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/GameEventType.h"

namespace Engine {
class Label;
class Tweener;
class UiButton;
} // namespace Engine

// The stage's hint button. Its first press offers a hint, for one from the stock or for a video; later presses pause
// and resume that hint for nothing. It pulses once the player has gone over the stage's minimum.
class HintButton final : public Engine::Component {
public:
    enum class State { Normal, Using, Pause };

    // The two actions start and pause the stage's hint mode.
    void Init(Action onUse, Action onPause);
    // For a stage that has just been laid out.
    void Set();

    // Spends nothing.
    void UseHint();
    void SetPause();
    void SetState(State state);

    void UpdateHintCount();
    void UpdateADIcon();
    void PlayAni();
    void StopAni();

    // The daily puzzle gives hints only for videos.
    static bool IsDailyPuzzle();

private:
    void DeclareFields(Engine::Fields& fields) override;
    void OnCreated() override;
    void OnGameEvent(GameEventType type);

    void OnClick_Normal();
    void OnClick_Using();
    void OnClick_Pause();
    void SpendHint();

    // By State.
    std::vector<Engine::Handle<Engine::UiButton>> states;
    Engine::Handle<Engine::Label> lblHintNum;
    Engine::Handle<Engine::Tweener> tweener;
    Engine::Handle<Engine::SceneObject> adIcon;
    Action onUse;
    Action onPause;
};
