#pragma once

#include "foundation/events/GameEventType.h"
#include "tools/playtest/game/Dice.h"
#include "tools/playtest/game/GameDriver.h"

#include <deque>
#include <optional>
#include <set>

// Plays at random, on a phone where everything goes wrong, and checks after each action that the game has kept its
// rules. The seed decides how far the player has come, what phone they hold, and all that they do.
class Monkey {
public:
    // Goes on with the game that is saved in `folder`, if there is one.
    explicit Monkey(int seed, const std::string& folder = "");
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // One action. Throws when the game throws, logs an error, lets blocks overlap or a purse go below zero, lays out a
    // locked stage, or does not let the player get back to the title.
    void Act();

    GameDriver& Game() { return game; }
    // The latest actions, oldest first, each with its number and the place where it began.
    const std::deque<std::string>& Trail() const { return trail; }
    const std::set<SceneType>& ScreensSeen() const { return screensSeen; }
    const std::set<PopupType>& PopupsSeen() const { return popupsSeen; }

private:
    // In MonkeyStart.cpp.
    static Save ChooseSave(int seed, const std::string& folder);
    static GameOptions ChooseOptions(int seed, const std::string& folder);

    // The actions.
    void TapSomething();
    void TapAnywhere();
    void DragSomething();
    void DragBlock();
    void TurnWheel();
    void PressBack();
    void Idle();
    void LeaveAndReturn();
    void Stall();
    void JumpClock();
    void ChangeConnection();
    void ChangeVideos();
    void ChangeServices();
    void SolveStage();
    void ReturnToTitle();

    // The finger is down: moves it there, perhaps with something happening on the way, and lifts it.
    void FinishDrag(Engine::Vec2 to);
    void Tap(Engine::SceneObject& object);
    void TryWayOut(int attempt);
    void WaitOutCovers();
    Engine::Vec2 AnyPoint();
    // Null when nothing can be tapped.
    Engine::SceneObject* AnyTappable();
    bool IsOnStage() const;
    bool IsAtTitle() const;

    void OnGameEvent(GameEventType type);
    void Note(std::string_view what);
    void CheckRules() const;
    void CheckBlocksStandOnTheirCells() const;

    Dice dice;
    GameDriver game;
    int actions = 0;
    std::deque<std::string> trail;
    std::set<SceneType> screensSeen;
    std::set<PopupType> popupsSeen;
    std::optional<std::string> lockedStageLaidOut;
};
