/*
 * Declares the title scene, whose public part is the scene life cycle and whose private part falls
 * into three groups. One refreshes what is visible, one leads through attendance and rewards, and
 * one answers the buttons. The handles refer to objects of the scene, while the single task
 * belongs to a routine that runs between Enter and Exit.
 */
#pragma once

#include "puzzle/database/PuzzleRewardType.h"
#include "shell/framework/SceneBase.h"

namespace Engine {
class UiButton;
}
namespace Tarnex {
class AnimationEndListener;
}

class CatProfileView;
class DailyPuzzleButton;
class MembershipButton;
class RewardAdButton;

// The first screen, and the hub that the player comes back to: the cat, the start button and the ways to everything
// else. Each visit begins with whatever rewards have fallen due.
class SceneTitle final : public SceneBase {
public:
    SceneType GetSceneType() const override { return SceneType::title; }

    // Wires handlers and fixed values. Anything that depends on progress belongs in Enter, which
    // runs again on later visits.
    void Init() override;
    void Enter() override;
    void Exit() override;

private:
    // The video button's cool-down.
    static constexpr int AD_REWARD_MINUTE = 3;

    void DeclareFields(Engine::Fields& fields) override;
    void OnGameEvent(GameEventType type, const EventParam& param) override;

    void SetButtonsActive();
    void SetStartTutorial();
    void StartAttendanceBtnChecker();
    // Must run on leaving the scene, or the routine could go on waiting for the date and show the
    // button afterwards.
    void StopAttendanceBtnChecker() { crtAttendanceBtnChecker.Stop(); }
    Engine::Routine CheckAttendanceBtn();

    void SetCatProfileView(int catID);

    void UpdateNewCatAndDecoGuide();
    void UpdateNewCatGuide();
    void UpdateNewDecoGuide();
    void UpdateNewLevelGuide();

    static bool CanShowAttendance();
    void OpenAttendanceThenRewards();
    // Runs onClose itself, before returning.
    void HandleSubscription(const Action& onClose);
    // Static, so it can be passed on as a plain action without capturing the scene.
    static void HandleRewards();

    // The click handlers use no member of the scene, which lets Init assign them as plain
    // functions.
    static void OnClick_StartPlayFromTitle();
    static void OnClick_LevelSelect();
    static void OnClick_PlayerSelect();
    static void OnClick_Attendance();
    static void OnClick_Option();
    static void OnClick_Shop();
    static void OnClick_Record();
    static void OnClick_AD(PuzzleRewardType rewardType);
    static int GetRewardNum(PuzzleRewardType rewardType);

    Engine::Handle<Engine::UiButton> btnStartPlay;
    Engine::Handle<Engine::UiButton> btnRecord;
    Engine::Handle<Engine::UiButton> btnOption;
    Engine::Handle<Engine::UiButton> btnShop;
    Engine::Handle<Engine::UiButton> btnPlayerSelect;
    Engine::Handle<Engine::UiButton> btnLevelSelect;
    Engine::Handle<Engine::UiButton> btnAttendance;
    Engine::Handle<RewardAdButton> btnRewardAD;
    Engine::Handle<DailyPuzzleButton> btnDailyPuzzle;
    Engine::Handle<MembershipButton> btnMembership;

    Engine::Handle<CatProfileView> catProfileView;
    Engine::Handle<Engine::SceneObject> profilePivot;
    Engine::Handle<Engine::SceneObject> noCatMark;
    Engine::Handle<Engine::SceneObject> tutoStart;

    Engine::Handle<Tarnex::AnimationEndListener> animNewCat;
    Engine::Handle<Engine::SceneObject> widNewCat;
    Engine::Handle<Engine::SceneObject> widNewDeco;
    Engine::Handle<Engine::SceneObject> widNewLevel;

    // Replaced on each Enter by the routine just started; Exit stops the one held here.
    Engine::Task crtAttendanceBtnChecker;
};
