#pragma once

#include "play/stage/GameControllerBase.h"

// Plays today's set of puzzles, one after another, each for a gift. Which day and which puzzle are current is in the
// player's profile, and only a puzzle's reward moves it on. A daily clear leaves no stars, record or friendship.
class DailyPuzzleController final : public GameControllerBase {
public:
    // The stored number of a set's first puzzle.
    static constexpr int DAILY_FIRST_INDEX = 1;

    // From 0, and so also the number of the set's puzzles that are solved.
    static int GetPuzzleIndex();

    void Init() override;
    void Enter() override;

    void OpenPausePanel() override;
    void HandleRewardStageClearAct(Action onEnd) override;
    void OpenClearPopup(Action onEnd) override;
    void SetResultUI() override {}

private:
    void DeclareFields(Engine::Fields& fields) override;

    Board GetPuzzle() override;
    void SetBlockTheme() override;
    Engine::SceneObject& GetPlayerBlock() override;
    std::string GetPlayerTag() const override { return "DailyPlayer"; }
    int GetStageMinMove() const override { return 0; }
    void SetStageInfo() override;
    void SetUI() override;
    void SetEnterAct() override {}
    void SetTutorial() override {}
    void SetNewLevel() override;
    std::string GetBgmName() const override { return "BGM_Default"; }
    void HandleClearStage(Tarnex::GameClearResult result) override;
    void OnGameEvent_NoParam(GameEventType type) override;

    void OnClick_Next();
    void OnClick_Close();
    void LeaveForTitle();

    Engine::Handle<Engine::UiButton> btnInventory;
    Engine::Handle<Engine::Label> lblInfo;
    // One of each for every puzzle of a set.
    std::vector<Engine::Handle<Engine::SceneObject>> moons;
    std::vector<Engine::Handle<Engine::SceneObject>> giftBoxes;
};
