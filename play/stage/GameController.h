#pragma once

#include "play/stage/GameControllerBase.h"
#include "shell/framework/GlobalData.h"
#include "shell/framework/PopupType.h"
#include "shell/framework/SceneType.h"

class CatFriendShipView;
class LevelMark;
class NumberPlusActor;
class TutorialCoin;
class TutorialHint;

// Plays the stages of the level packs: the run's level and puzzle. It shows what the player has achieved there, runs
// the first stages' tutorials, records each clear and leads on to other stages.
// data/Screens/Game.xml lists the fields.
class GameController final : public GameControllerBase {
public:
    void Init() override;
    void Enter() override;
    void Exit() override;

    void OpenPausePanel() override;
    void HandleRewardStageClearAct(Action onEnd) override;
    void OpenClearPopup(Action onEnd) override;
    void SetResultUI() override { SetStars(); }

    static int ConvertClearResultToStarNum(Tarnex::GameClearResult result);
    // Whether no pack follows on from this one: it is not a normal pack, or the next level does not exist.
    static bool IsMaxLevel(int levelID);
    // The ids of the first and the last puzzle of the level's pack.
    static int StartStageID(int levelID);
    static int EndStageID(int levelID);
    // Whether the stage that a clear of this one leads on to can be played: it exists, and is not locked.
    static bool IsNextStageOpen(int levelID, int puzzleID);

    void AddDisRef() { ++disRefCount; }
    void SubDisRef() { --disRefCount; }
    void OnButtonClicked() { AddDisRef(); }
    bool ClickEnabled() const { return disRefCount == 0; }

    void DeclareFields(Engine::Fields& fields) override;

private:
    struct StageID {
        int level;
        int puzzle;
    };

    Board GetPuzzle() override;
    void SetBlockTheme() override;
    void SetFixedBlockTheme() override;
    std::string GetPlayerTag() const override { return "Player"; }
    int GetStageMinMove() const override;
    void SetStageInfo() override;
    void SetUI() override;
    void SetBestMovesUI() override;
    void SetEnterAct() override { SetHintStageEnterAct(); }
    void SetTutorial() override;
    void SetNewLevel() override;
    std::string GetBgmName() const override;
    bool IsFirstStageInFirstLevel() const override;
    void OnGameEvent(GameEventType type, const EventParam& param) override;
    void OnGameEvent_NoParam(GameEventType type) override;

    static int CurPack();
    static bool IsSecondStageInFirstLevel();

    void SetHintStageEnterAct();
    void SetStars();
    void SetBG();
    void HideBG();
    void PlaceOnBoardTop();
    void ActRunAwayCat();
    void StopRunAwayCat() { runAwayCatAct->Hide(); }

    // In GameControllerClear.cpp.
    void UpdateClearRecord() override;
    void HandleClearStage(Tarnex::GameClearResult result) override;
    void OpenStageClearPopup(Action onOpeningActEnd);
    void TraceClear() const;
    void OnClickReplayOfPopup(PopupType popupType);
    void GotoNextStage();

    // In GameControllerNavigation.cpp. The neighbours are those that can be walked to, open or not.
    std::optional<StageID> PrevStage() const;
    std::optional<StageID> NextStage() const { return NextStageAfter(GlobalData::CurLevelID, curStageID); }
    static std::optional<StageID> NextStageAfter(int levelID, int puzzleID);
    static bool IsOpen(std::optional<StageID> stage);
    void SetPrevStageButton();
    void SetNextStageButton();
    void OnClick_StagePrev();
    void OnClick_StageNext();
    void OnClick_Prev();
    void RequestMove(StageID stage, bool confirm);
    void MoveTo(StageID stage);
    void LeaveFor(SceneType screen);

    Engine::Handle<Engine::Label> lblBestMoves;
    Engine::Handle<Engine::Label> lblLevel;
    Engine::Handle<Engine::Label> lblStage;
    Engine::Handle<NumberPlusActor> lblCurCoin;
    Engine::Handle<Engine::UiButton> btnStagePrev;
    Engine::Handle<Engine::UiButton> btnStageNext;
    Engine::Handle<Engine::UiButton> btnPlayerChange;
    Engine::Handle<Engine::UiButton> btnPrev;
    std::vector<Engine::Handle<Engine::SceneObject>> stars;
    Engine::Handle<TutorialHint> tutorialHint;
    Engine::Handle<TutorialCoin> tutorialCoin;
    Engine::Handle<LevelMark> levelMark;
    Engine::Handle<CatFriendShipView> catFriendShipView;
    Engine::Handle<Engine::SceneObject> bgParent;
    Engine::Handle<Engine::SceneObject> runAwayCatAct;
    Engine::Handle<Engine::SceneObject> uiAttachedOnBoardTop;
    float uiAttachedOnBoardTopOffsetY = 0;

    Engine::Handle<Engine::SceneObject> background;
    Engine::Handle<Engine::SceneObject> boardTop;
    Engine::Task runAwayCatTimer;
    int curBgID = -1;
    int curStageID = 1;
    // Of the last clear: its stars, and how many of them were new.
    int clearStarNum = 0;
    int addedStarNum = 0;
    // What the coin label should come to show.
    int curCoin = 0;
    // As the stage stood when it was laid out.
    bool canReceiveReward = false;
    bool noClearedStage = false;
};
