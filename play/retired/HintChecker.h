#pragma once

#include "engine/input/Gestures.h"
#include "foundation/events/EventBus.h"
#include "puzzle/board/BoardSolution.h"
#include "shell/framework/PopupType.h"

#include <optional>

// Points at the next move when the player has not touched the board for a while, a few times a stage; after that, at
// the hint button. Retired: nothing enters it.
class HintChecker final : public Engine::Component, private Engine::GestureListener {
public:
    void Enter();
    void Exit();

    void TurnOn();
    void TurnOff();

    bool CanShowHint() const { return hintRemainCount > 0; }
    // The early stages get more hints, and sooner.
    static int GetHintRemainCount();
    static float GetHintTime();

private:
    // The search starts this long after the last touch.
    static constexpr float HINT_TIME_DELAY = 2;
    static constexpr int HINT_MAX_COUNT = 3;

    void OnDestroyed() override { Exit(); }
    void OnTouchUp(Engine::SceneObject* picked) override;
    void OnGameEvent_NoParam(GameEventType type);
    void OnGameEvent(GameEventType type, const EventParam& param);

    void Reset();
    void Play();
    Engine::Routine WaitForHint();
    void FindSolution(Action onEnd);
    void CheckHint();

    static void HideHintMark();
    static bool IsStageBetween(int start, int end);
    static bool IsRelevantPopup(PopupType type);

    bool on = false;
    bool hintTimeOver = false;
    int hintRemainCount = 0;
    std::optional<BoardSolution> solution;
    Engine::Task delayTimer;
    Engine::Task hintFinder;
};
