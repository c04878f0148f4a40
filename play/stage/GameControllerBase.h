#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/events/EventBus.h"
#include "puzzle/board/BoardSolution.h"
#include "puzzle/stages/GameClearResult.h"

#include <optional>

class HintButton;
class HintChecker;
class InGameRewardAdButton;
class TutorialUndoStep;

namespace Engine {
class Animation;
class Label;
class UiButton;
} // namespace Engine

namespace Tarnex {
class AnimationEndListener;
}

// One stage, from its layout to its clear: it puts the puzzle on the board, counts and rates the moves, takes them back
// and shows hints. A derived class says which puzzle is played and what follows its clear.
//
// Only one stage is live at a time, and the static members describe it. data/Screens/Game.xml shows the fields.
class GameControllerBase : public Engine::Component {
public:
    // One move that can be undone.
    struct blockdata {
        int index = 0;
        // Its turn among the stage's touches.
        int order = 0;
        // The block, and the move count, before the move.
        Block block;
        int SolutionBoardNo = 0;
    };

    // The two ghosts, one of which marks where the hinted block should go.
    class HintBlock {
    public:
        HintBlock();

        // Shows that one alone.
        Engine::SceneObject& Get(int length) const;
        void HideAll() const;

    private:
        Engine::Handle<Engine::SceneObject> hintObj_2;
        Engine::Handle<Engine::SceneObject> hintObj_3;
    };

    // The live board, with the cat as block 0, and the object of each of its blocks.
    static inline Board GameBoard;
    static inline std::vector<Engine::Handle<Engine::SceneObject>> gameObjs;
    // The undo history, in the order in which the moves began.
    static inline std::vector<blockdata> blockpositionList;

    static inline bool HintMode = false;
    static inline std::optional<BoardSolution> sln;
    static inline std::optional<HintBlock> hintBlock;

    // The grid: its top-left corner in the world, and the side of a cell in hundredths of a world unit.
    static inline Engine::Vec2 LeftTopPositon{0};
    static inline float BoxSize = 0;
    static float CellPitch() { return BoxSize / 100; }
    // Where the block's object stands: at the top-left corner of its first cell.
    static Engine::Vec3 GetBlockPosition(const Block& block);
    // Beyond the edge of the screen. Only its x lines up with the exit.
    static Engine::Vec3 GetExitPosition();

    static bool CheckBlock(int row, int column) { return GameBoard.CheckBlock(row, column); }
    static int GetPlayerCol() { return GameBoard.Blocks().at(0).Column(); }
    // Whether the cat is out, and whether its way out from `column` is open.
    static bool IsCleared() { return GetPlayerCol() >= Board::GetClearCol(); }
    static bool IsCleared(int column) { return GameBoard.IsCleared(column); }

    // For the screen. Overrides call the base first.
    virtual void Init();
    virtual void Enter();
    virtual void Exit();

    // For the game manager: the back key, and the steps of the chain that follows a clear.
    virtual void OpenPausePanel() = 0;
    virtual void HandleRewardStageClearAct(Action onEnd) = 0;
    // The base only plays the sound.
    virtual void OpenClearPopup(Action onEnd);
    virtual void SetResultUI() = 0;

    // For the blocks.
    // Not while the board is covered, an undo is sliding, or the cat is on its way out (but the cat can be caught).
    bool CanMoveBlock(int index) const;
    int TakeTouchOrder() { return touchOrder++; }
    // From a finger's speed to the distance of its fling.
    float DragFactor() const { return dragFactor; }
    // Counts one move.
    void SetCurrMove();
    void LevelClear();

    int TotalMove() const { return totalMove; }
    int FreeUndoStep() const { return freeUndoStep; }
    // Neither goes below 0.
    void SetTotalMove(int count);
    void SetFreeUndoStep(int count);
    Tarnex::GameClearResult CalcClearResult() const;

    // Takes the last move back: free at first, then for coins.
    void Undo();
    bool IsUndoing() const { return isUndoing; }

    // Starts hint mode through the hint button, at no cost.
    void UseHint();
    void UpdateHintMove() { ++hintMove; }
    // Shows the present step of hint mode, or the move that leads to board `step` of any solution.
    void SetHint();
    void SetHint(const BoardSolution& solution, int step);
    // The arrow rides on the hinted block, so it must be taken off before that block can be destroyed.
    void DetachHintArrow() { AttachHintArrow(Object()); }

    void DeclareFields(Engine::Fields& fields) override;

protected:
    // What a mode supplies, in the order in which a layout asks for it.
    virtual Board GetPuzzle() = 0;
    virtual void SetBlockTheme() = 0;
    virtual void SetFixedBlockTheme() {}
    virtual Engine::SceneObject& GetPlayerBlock();
    virtual std::string GetPlayerTag() const = 0;
    virtual int GetStageMinMove() const = 0;
    virtual void SetStageInfo() {}
    virtual void SetUI();
    virtual void SetBestMovesUI() {}
    virtual void SetEnterAct() = 0;
    virtual void SetTutorial() = 0;

    // Runs ClearStage and SetPuzzle, for a retry or for another stage.
    virtual void SetNewLevel() = 0;
    virtual std::string GetBgmName() const = 0;
    virtual void SetTheme();
    virtual bool IsFirstStageInFirstLevel() const { return false; }
    virtual void UpdateClearRecord() { clearResult = CalcClearResult(); }
    virtual void HandleClearStage(Tarnex::GameClearResult result) = 0;

    virtual void OnGameEvent(GameEventType type, const EventParam& param);
    virtual void OnGameEvent_NoParam(GameEventType type);

    void ClearStage();
    void SetPuzzle();
    void Replay();

    // The shield keeps every press from the screen, while a hint is sought and from a clear until the player moves on.
    void ShowTransObj() { transObj->Show(); }
    void HideTransObj() { transObj->Hide(); }

    Tarnex::GameClearResult clearResult = Tarnex::GameClearResult::good;
    // While it is not 0, the buttons that leave the stage do nothing. Every layout resets it.
    int disRefCount = 0;

private:
    static constexpr int FREE_UNDO_STEPS = 5;
    static constexpr int UNDO_PRICE = 3;

    static bool IsDailyLevel();
    void InitButtons();
    void InitDragFactor();
    void SetDragFactor(float delta);
    void SetBgm();
    void UpdateNewCatAndDecoGuide();
    void UpdateNewCatGuide();
    void UpdateNewDecoGuide();

    void InitBlock(Engine::SceneObject& object, int index, std::string tag);
    void InitPlayer(Engine::SceneObject& object) { InitBlock(object, 0, GetPlayerTag()); }
    static void SetTransformBlock(Engine::SceneObject& object, const Block& block);
    void OnChangePlayer();

    // In GameControllerBaseUndo.cpp.
    void InitUndo();
    void OnClick_UnDo();
    void CoinToUndo() { Undo(); }
    bool PayForUndo();
    void UndoDone() { isUndoing = false; }
    void ShowUndoPrice(bool paid);

    // In GameControllerBaseHint.cpp.
    void InitHintArrow();
    void OnUseHint();
    void OnPauseHint();
    Engine::Routine GetSolution();
    void SetHintObjArrows(const Block& newBlock, const Block& oldBlock);
    static void SetTransformHintBlock(Engine::SceneObject& ghost, const Block& block);
    void HideHint();
    void HideArrow();
    void AttachHintArrow(Engine::SceneObject& parent);

    float boxSize = 77;
    Engine::Vec2 LeftTopPos{-2.35f, 2.05f};
    float dragFactor = 0.1f;

    Engine::Handle<Engine::UiButton> btnShop;
    Engine::Handle<Engine::UiButton> btnPause;
    Engine::Handle<Engine::UiButton> btnRetry;
    Engine::Handle<Engine::UiButton> btnUnDo;
    Engine::Handle<HintButton> btnHint;
    Engine::Handle<InGameRewardAdButton> rewardButton;
    Engine::Handle<TutorialUndoStep> tutorialUndoStep;
    // Retired, and never entered.
    Engine::Handle<HintChecker> hintChecker;
    Engine::Handle<Engine::UiButton> btnDragFactorDown;
    Engine::Handle<Engine::UiButton> btnDragFactorUp;
    Engine::Handle<Engine::Label> lblDragFactor;
    Engine::Handle<Engine::Label> lblCurrentMoves;
    Engine::Handle<Engine::Label> lblFreeLabel;
    Engine::Handle<Engine::Label> lblCoinLabel;
    Engine::Handle<Engine::SceneObject> freeStepObj;
    Engine::Handle<Engine::SceneObject> CoinStepObj;
    Engine::Handle<Engine::SceneObject> transObj;
    Engine::Handle<Engine::SceneObject> hintButtonGuide;
    Engine::Handle<Engine::SceneObject> widNewCat;
    Engine::Handle<Engine::SceneObject> widNewDeco;
    Engine::Handle<Tarnex::AnimationEndListener> animNewCat;
    Engine::Handle<Engine::SceneObject> Solvingobj;
    Engine::Handle<Engine::SceneObject> HintArrow;
    Engine::Handle<Engine::Animation> hintArrowAnim;

    int bestMoves = 0;
    int totalMove = 0;
    int touchOrder = 0;
    int freeUndoStep = FREE_UNDO_STEPS;
    // The board of the solution that hint mode is leading to.
    int hintMove = 0;
    bool useHint = false;
    bool levelClear = false;
    bool isUndoing = false;
};
