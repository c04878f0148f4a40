/*
 * Waits for a spell without touches, then dispatches a solution to show, or a pointer to the hint
 * button once the stage's hints are used up. Enter subscribes to gestures and events, which switch
 * the checker on and off. While it is on, each touch hides the mark and restarts the wait. The
 * wait and the solution search run side by side and meet in CheckHint.
 */
#include "play/retired/HintChecker.h"

#include "engine/scene/Fields.h"
#include "foundation/settings/Constants.h"
#include "play/stage/GameControllerBase.h"
#include "play/tutorials/TutorialBase.h"
#include "puzzle/board/Puzzle.h"
#include "shell/framework/GlobalData.h"

static const Engine::Registration<HintChecker> registration;

static bool IsFirstLevel() {
    return GlobalData::CurLevelID == Constants::LEVEL_ID_BEGIN;
}

void HintChecker::Enter() {
    Engine::Gestures::Subscribe(*this);
    // Events with and without a parameter need separate handlers, and Exit has to drop both.
    EventBus::Subscribe(this, &HintChecker::OnGameEvent_NoParam);
    EventBus::Subscribe(this, &HintChecker::OnGameEvent);
}

void HintChecker::Exit() {
    Engine::Gestures::Unsubscribe(*this);
    EventBus::Unsubscribe(this, &HintChecker::OnGameEvent_NoParam);
    EventBus::Unsubscribe(this, &HintChecker::OnGameEvent);
}

void HintChecker::TurnOn() {
    if (TutorialBase::IsTutorialStage())
        return;
    on = true;
    // Any earlier wait is stopped first, so two never run at once.
    Reset();
    Play();
}

void HintChecker::TurnOff() {
    on = false;
    HideHintMark();
    Reset();
}

// In the first level, stages 13 to 25 give 5 hints and 26 to 50 give 4. All others, stages 1 to 12
// included, give 3.
int HintChecker::GetHintRemainCount() {
    if (IsFirstLevel() && IsStageBetween(13, 25))
        return 5;
    return IsFirstLevel() && IsStageBetween(26, 50) ? 4 : HINT_MAX_COUNT;
}

float HintChecker::GetHintTime() {
    if (IsFirstLevel() && IsStageBetween(1, 25))
        return 3;
    return IsFirstLevel() && IsStageBetween(26, 50) ? 4 : 5;
}

void HintChecker::OnTouchUp(Engine::SceneObject* /*picked*/) {
    if (!on)
        return;
    HideHintMark();
    Reset();
    Play();
}

void HintChecker::OnGameEvent_NoParam(GameEventType type) {
    if (type == GameEventType::CreatePuzzle) {
        // The count is refilled just for a new puzzle. Closing a popup calls TurnOn alone, so it
        // does not give back used hints.
        hintRemainCount = GetHintRemainCount();
        TurnOn();
    } else if (type == GameEventType::ClearLevel || type == GameEventType::StartHintMode) {
        TurnOff();
    }
}

void HintChecker::OnGameEvent(GameEventType type, const EventParam& param) {
    if (type == GameEventType::OpenPanel && IsRelevantPopup(param.As<PopupType>()))
        TurnOff();
    else if (type == GameEventType::ClosePanel && IsRelevantPopup(param.As<PopupType>()))
        TurnOn();
}

// Stopping the search and dropping its solution keeps a result for an earlier board from being
// shown on a changed one.
void HintChecker::Reset() {
    delayTimer.Stop();
    hintFinder.Stop();
    solution.reset();
    hintTimeOver = false;
}

void HintChecker::Play() {
    delayTimer = StartRoutine(WaitForHint());
}

Engine::Routine HintChecker::WaitForHint() {
    co_await Engine::Seconds(HINT_TIME_DELAY);
    if (CanShowHint())
        FindSolution([this] { CheckHint(); });
    // The delay already served is taken off: stage 30 of the first level waits 4 seconds in all, 2
    // before the search and 2 after. max keeps the wait from going negative.
    co_await Engine::Seconds(std::max(0.0f, GetHintTime() - HINT_TIME_DELAY));
    hintTimeOver = true;
    CheckHint();
}

void HintChecker::FindSolution(Action onEnd) {
    hintFinder = StartRoutine(
        Puzzle::FindSolutionBFS_CRT(GameControllerBase::GameBoard, [this, onEnd](std::optional<BoardSolution> found) {
            solution = std::move(found);
            Engine::Call(onEnd);
        }));
}

// Called both when the search ends and when the time is up. Whichever comes second shows the hint,
// so one wait uses up one hint at most. If the search finds nothing, nothing is shown.
void HintChecker::CheckHint() {
    if (!hintTimeOver)
        return;
    if (!CanShowHint()) {
        EventBus::Dispatch(GameEventType::ShowHintButtonGuide);
    } else if (solution) {
        EventBus::Dispatch(GameEventType::ShowHint, *solution);
        --hintRemainCount;
    }
}

void HintChecker::HideHintMark() {
    // Either mark may be up, so both are cleared.
    EventBus::Dispatch(GameEventType::HideHint);
    EventBus::Dispatch(GameEventType::HideHintButtonGuide);
}

bool HintChecker::IsStageBetween(int start, int end) {
    return start <= GlobalData::CurPuzzleID && GlobalData::CurPuzzleID <= end;
}

bool HintChecker::IsRelevantPopup(PopupType type) {
    return type == PopupType::pause || type == PopupType::hint || type == PopupType::playerSelect;
}
