/*
 * Runs one stage from layout to clear, for any screen that supplies the puzzle and the result
 * handling through overrides. SetPuzzle builds the board and its block objects, then calls the
 * hooks for stage info, UI, enter act and tutorial. Moves come in through SetCurrMove, and
 * SetTotalMove refreshes what depends on the count; LevelClear records the result once and hands
 * over to HandleClearStage. Other parts of the game reach the stage through the two event
 * handlers, which are subscribed between Enter and Exit. GameBoard.Blocks() and gameObjs share
 * their indexes, with the player's cat at 0.
 */
#include "play/stage/GameControllerBase.h"

#include "engine/host/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiButton.h"
#include "foundation/timing/AnimationEndListener.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/InGameRewardAdButton.h"
#include "platform/content/ContentManager.h"
#include "platform/content/TutoManager.h"
#include "platform/trace/Vendor.h"
#include "play/board/BlockMovement.h"
#include "play/hint/HintButton.h"
#include "play/popups/PanelMoveReward.h"
#include "play/retired/HintChecker.h"
#include "play/tutorials/TutorialUndoStep.h"
#include "puzzle/profile/UserStorage.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "shell/widgets/NewCatGuide.h"

#include <algorithm>

using Engine::Color;
using Engine::SceneObject;
using Engine::Vec3;
using Tarnex::GameClearResult;

// How many moves over the minimum each rating allows.
static constexpr int WONDERFUL_EXTRA_MOVES = 3;
static constexpr int GREAT_EXTRA_MOVES = 7;
// How far past its exit cell the cat goes, to be out of sight.
static constexpr int EXIT_RUN_CELLS = 3;
static constexpr float DRAG_FACTOR_STEP = 0.001f;
// Added to the scene's own value once, in InitDragFactor.
static constexpr float DRAG_FACTOR_TRIM = 0.003f;

static Color ColorOf(GameClearResult result) {
    switch (result) {
    case GameClearResult::good:
        return Color::FromBytes(252, 90, 40);
    case GameClearResult::great:
        return Color::FromBytes(214, 132, 0);
    // Both perfect and wonderful end up here.
    default:
        return Color::FromBytes(78, 143, 16);
    }
}

Vec3 GameControllerBase::GetBlockPosition(const Block& block) {
    // Rows are counted downwards while y grows upwards, hence the minus sign. With a pitch of 1,
    // column 2 and row 1 lie 2 to the right of the top left position and 1 below it.
    return {LeftTopPositon + CellPitch() * Engine::Vec2(block.Column(), -block.Row()), 0};
}

Vec3 GameControllerBase::GetExitPosition() {
    // Only x is derived from the board; y is 0 whatever row the cat is in.
    return {LeftTopPositon.x + CellPitch() * (Board::GetClearCol() + EXIT_RUN_CELLS), 0, 0};
}

void GameControllerBase::DeclareFields(Engine::Fields& fields) {
    fields.Add("boxSize", boxSize);
    fields.Add("LeftTopPos", LeftTopPos);
    fields.Add("dragFactor", dragFactor);
    fields.Add("btnShop", btnShop);
    fields.Add("btnPause", btnPause);
    fields.Add("btnRetry", btnRetry);
    fields.Add("btnUnDo", btnUnDo);
    fields.Add("btnHint", btnHint);
    fields.Add("rewardButton", rewardButton);
    fields.Add("btnDragFactorDown", btnDragFactorDown);
    fields.Add("btnDragFactorUp", btnDragFactorUp);
    fields.Add("lblDragFactor", lblDragFactor);
    fields.Add("lblCurrentMoves", lblCurrentMoves);
    fields.Add("lblFreeLabel", lblFreeLabel);
    fields.Add("lblCoinLabel", lblCoinLabel);
    fields.Add("freeStepObj", freeStepObj);
    fields.Add("CoinStepObj", CoinStepObj);
    fields.Add("transObj", transObj);
    fields.Add("hintButtonGuide", hintButtonGuide);
    fields.Add("widNewCat", widNewCat);
    fields.Add("widNewDeco", widNewDeco);
    fields.Add("animNewCat", animNewCat);
    fields.Add("Solvingobj", Solvingobj);
    fields.Add("HintArrow", HintArrow);
    fields.Add("hintChecker", hintChecker);
    fields.Add("tutorialUndoStep", tutorialUndoStep);
}

void GameControllerBase::Init() {
    BoxSize = boxSize;
    // GetBlockPosition and GetExitPosition calculate from this copy of the scene field, so it has
    // to be set before a block is placed.
    LeftTopPositon = LeftTopPos;
    InitDragFactor();
    btnHint->Init([this] { OnUseHint(); }, [this] { OnPauseHint(); });
    rewardButton->Init();
    hintBlock.emplace();
    InitHintArrow();
    InitButtons();
    InitUndo();
    UpdateNewCatAndDecoGuide();
    ContentManager::BtnShopHandler(*this);
}

bool GameControllerBase::IsDailyLevel() {
    return GlobalData::CurLevelID == Constants::LEVEL_ID_DAILY;
}

void GameControllerBase::InitButtons() {
    btnShop->onClick = [] { GameManager::instance->OpenPopup(PopupType::shop); };
    btnPause->onClick = [this] {
        OpenPausePanel();
        // The level is tested at the time of the click, since the same button serves daily and
        // other levels.
        Vendor::TraceStageEvent(IsDailyLevel() ? TraceEvent::click_set_dp_str : TraceEvent::click_set_str);
    };
    btnRetry->onClick = [] {
        GameManager::instance->OpenPopup(PopupType::retryConfirm);
        Vendor::TraceStageEvent(IsDailyLevel() ? TraceEvent::click_retry_dp_str : TraceEvent::click_retry_str);
    };
}

void GameControllerBase::InitDragFactor() {
    // SetDragFactor takes a change, not a value: 0.010 from the scene becomes 0.013. Running this
    // twice would add the trim twice.
    SetDragFactor(DRAG_FACTOR_TRIM);
    btnDragFactorDown->onClick = [this] {
        if (dragFactor > 0)
            SetDragFactor(-DRAG_FACTOR_STEP);
    };
    btnDragFactorUp->onClick = [this] { SetDragFactor(DRAG_FACTOR_STEP); };

    // Release builds hide the tuning controls but still get the trim above.
    const bool tunable = !Engine::Application::IsReleaseBuild();
    btnDragFactorDown->Show(tunable);
    btnDragFactorUp->Show(tunable);
    lblDragFactor->Show(tunable);
}

void GameControllerBase::SetDragFactor(float delta) {
    dragFactor += delta;
    lblDragFactor->SetText(fmt::format(" {:.3f}", dragFactor));
}

void GameControllerBase::Enter() {
    // Exit removes both subscriptions again, so a screen that has been left does not react to
    // events meant for the other one. One handler receives events that carry a value, the other
    // those without.
    EventBus::Subscribe(this, &GameControllerBase::OnGameEvent);
    EventBus::Subscribe(this, &GameControllerBase::OnGameEvent_NoParam);
    SetBgm();
    UpdateNewCatAndDecoGuide();
}

void GameControllerBase::Exit() {
    EventBus::Unsubscribe(this, &GameControllerBase::OnGameEvent);
    EventBus::Unsubscribe(this, &GameControllerBase::OnGameEvent_NoParam);
    HideTransObj();
    // The other stage screen may change the theme, which destroys the blocks and whatever rides on them.
    DetachHintArrow();
}

void GameControllerBase::SetBgm() {
    // Music that is already current is not started again, so it plays on when the next stage uses
    // the same track.
    if (const std::string name = GetBgmName(); name != GlobalData::CurBgmName)
        GameManager::instance->PlayBGM(name);
}

// Written back for the event that the write sends.
void GameControllerBase::SetTheme() {
    UserStorage::CurLevelID = UserStorage::CurLevelID.Get();
}

void GameControllerBase::UpdateNewCatAndDecoGuide() {
    UpdateNewCatGuide();
    UpdateNewDecoGuide();
}

void GameControllerBase::UpdateNewCatGuide() {
    NewCatGuide::Update(*widNewCat, *animNewCat);
}

void GameControllerBase::UpdateNewDecoGuide() {
    widNewDeco->SetActive(UserStorage::DecoGuideVisible);
}

void GameControllerBase::ClearStage() {
    HintMode = false;
    // The arrow can ride on a block, so it is taken off before SetPuzzle clears the blocks.
    DetachHintArrow();
    HideArrow();
    blockpositionList.clear();
    isUndoing = false;
    // bestMoves still belongs to the previous stage here. That does no harm: zero moves cannot
    // exceed a minimum of zero or more, so no OverBestMoves is sent.
    SetTotalMove(0);
    SetFreeUndoStep(FREE_UNDO_STEPS);
    ShowUndoPrice(false);
}

void GameControllerBase::SetPuzzle() {
    GameManager& manager = *GameManager::instance;
    manager.ClearBlocks();
    GameBoard = GetPuzzle();
    SetBlockTheme();
    SetFixedBlockTheme();

    // InitBlock stores through at(), so the slots must exist first. Slot 0 goes to the player's
    // cat, which is why the loop below starts at 1.
    gameObjs.assign(GameBoard.Blocks().size(), nullptr);
    InitPlayer(GetPlayerBlock());
    for (int index = 1; index < std::ssize(gameObjs); ++index) {
        const Block& block = GameBoard.Blocks()[index];
        InitBlock(manager.GetBlock(GlobalData::CurLevelID, block.Orientation(), block.BlockType(), block.Length()),
                  index, "Game");
    }

    touchOrder = 0;
    // Reset before SetUI, because the first stage of the first level starts its hint from there.
    useHint = false;
    levelClear = false;
    bestMoves = GetStageMinMove();

    // Goes ahead of the other hooks because they may use what it records, as the reward check in
    // GameController does.
    SetStageInfo();
    SetUI();
    SetEnterAct();
    SetTutorial();

    // Sent when the blocks and the UI are in place, so that listeners find a complete stage.
    EventBus::Dispatch(GameEventType::CreatePuzzle);
    TutoManager::OnStagetStart();
    Vendor::OnStageStart();
    // Drops click locks left over from the stage before; GameController accepts clicks at a count
    // of zero.
    disRefCount = 0;
}

void GameControllerBase::Replay() {
    // Routines of the old attempt must not wake up and act on the new board.
    StopAllRoutines();
    SetNewLevel();
}

SceneObject& GameControllerBase::GetPlayerBlock() {
    return GameManager::instance->GetPlayerBlock();
}

void GameControllerBase::SetUI() {
    SetBestMovesUI();
    SetResultUI();
    btnHint->Set();
}

void GameControllerBase::InitBlock(SceneObject& object, int index, std::string tag) {
    const Block& block = GameBoard.Blocks().at(index);
    SetTransformBlock(object, block);
    object.SetTag(std::move(tag));
    // The object's name carries its index in GameBoard.Blocks() and gameObjs.
    object.SetName(std::to_string(index));

    auto& movement = object.Get<BlockMovement>();
    movement.Init(*this);
    movement.thisBlock = block;
    movement.thisblockId = index;
    movement.startPos = LeftTopPos;
    gameObjs.at(index) = object;
}

// Every block is drawn lying. This turn stands one upright and keeps its origin at its top-left corner.
void GameControllerBase::SetTransformBlock(SceneObject& object, const Block& block) {
    object.SetLocalAngles(block.IsHorizontal() ? Vec3(0) : Vec3(0, 180, -90));
    object.SetPosition(GetBlockPosition(block));
}

void GameControllerBase::OnChangePlayer() {
    InitPlayer(GetPlayerBlock());
    // The new cat takes over where the old one was: gone through the exit, or perhaps under the hint's arrow.
    if (IsCleared())
        gameObjs.front()->SetPosition(GetExitPosition());
    else if (HintMode)
        SetHint();
}

bool GameControllerBase::CanMoveBlock(int index) const {
    // Nothing moves while transObj is showing or an undo is running, not even the cat.
    if (transObj->IsActive() || isUndoing)
        return false;
    if (tutorialUndoStep->IsLive())
        return false;
    // Once the stage is cleared the cat alone may still move.
    return index == 0 || !IsCleared();
}

void GameControllerBase::SetCurrMove() {
    SetTotalMove(totalMove + 1);
    // Counts moves made. Lowering the stage's count, for instance by a move reward, does not take
    // anything back here.
    UserStorage::PushTimes += 1;
}

void GameControllerBase::SetTotalMove(int count) {
    // A reduction can be larger than the count: a reward of 5 after 3 moves gives 0, not -2.
    totalMove = std::max(count, 0);
    lblCurrentMoves->SetText(std::to_string(totalMove));
    // Shows the rating that the player would get by clearing at this count, so it depends on
    // totalMove having been updated first.
    lblCurrentMoves->color = ColorOf(CalcClearResult());
    btnRetry->SetInteractable(totalMove > 0);
    btnUnDo->SetInteractable(totalMove > 0);
    // Sent at every change that leaves the count above the minimum, not just at the first
    // crossing, so listeners must cope with repeats.
    if (totalMove > bestMoves && !IsCleared())
        EventBus::Dispatch(GameEventType::OverBestMoves);
}

GameClearResult GameControllerBase::CalcClearResult() const {
    // With a minimum of 10, up to 10 moves are perfect, 11 to 13 wonderful, 14 to 17 great and 18
    // or more good. Using a hint turns a perfect 10 into wonderful but leaves the other ratings as
    // they are.
    const int extraMoves = totalMove - bestMoves;
    // The very first stage starts hint mode by itself, so that is not held against the player.
    if (extraMoves <= 0 && (!useHint || IsFirstStageInFirstLevel()))
        return GameClearResult::perfect;
    if (extraMoves <= WONDERFUL_EXTRA_MOVES)
        return GameClearResult::wonderful;
    return extraMoves <= GREAT_EXTRA_MOVES ? GameClearResult::great : GameClearResult::good;
}

void GameControllerBase::LevelClear() {
    // Further calls for the same stage do nothing, so the counters below rise once per clear.
    // SetPuzzle resets the flag.
    if (std::exchange(levelClear, true))
        return;
    GlobalData::CanPutCoin = true;
    ShowTransObj();
    DetachHintArrow();
    // The record is updated before the event and HandleClearStage, so both run with the clear
    // already entered.
    UpdateClearRecord();
    UserStorage::TotalPlayingGames += 1;
    UserStorage::ClearNum += 1;
    EventBus::Dispatch(GameEventType::ClearLevel);
    HandleClearStage(clearResult);
}

// Plays the sound and does not run the action; that is left to the overrides.
void GameControllerBase::OpenClearPopup(Action /*onEnd*/) {
    GameManager::instance->PlaySound("SFX_Clear");
}

void GameControllerBase::OnGameEvent(GameEventType type, const EventParam& param) {
    switch (type) {
    case GameEventType::ClosePanel:
        UpdateNewCatAndDecoGuide();
        break;
    case GameEventType::ShowHint:
        SetHint(param.As<BoardSolution>(), 1);
        break;
    case GameEventType::MoveReward:
        // The value is the number of moves to take off, and SetTotalMove stops at zero.
        SetTotalMove(totalMove - param.As<int>());
        break;
    default:
        break;
    }
}

void GameControllerBase::OnGameEvent_NoParam(GameEventType type) {
    GameManager& manager = *GameManager::instance;
    switch (type) {
    case GameEventType::ChangeHintCount:
        btnHint->UpdateHintCount();
        break;
    case GameEventType::ChangePlayer:
        OnChangePlayer();
        break;
    case GameEventType::BlockMoveStart:
        // Runs at each start, while CloseBlock waits until no block is moving. With two blocks in
        // flight, the first to stop closes nothing.
        manager.OpenBlock();
        break;
    case GameEventType::BlockMoveEnd:
        // A fling is not in the history until it has settled, so undo must stay out of reach until the last one has.
        if (std::ranges::none_of(gameObjs, [](const Engine::Handle<SceneObject>& block) {
                return block->Get<BlockMovement>().IsMoving();
            }))
            manager.CloseBlock();
        break;
    case GameEventType::TryRetry:
        // The stage restarts from the callback, whatever result the ad reports.
        AdsManager::instance().ForceShowInterstitial(
            [this](bool) {
                HideTransObj();
                Replay();
            },
            AdLocation::retry);
        break;
    case GameEventType::TryMoveReward:
        // No popup may come back, and then there is nothing to fill in.
        if (auto* popup = manager.OpenPopup<PanelMoveReward>(PopupType::moveReward))
            popup->Set(totalMove);
        break;
    case GameEventType::HideHint:
        HideHint();
        break;
    case GameEventType::ShowHintButtonGuide:
    case GameEventType::HideHintButtonGuide:
        // Both events share this line, and the type decides between showing and hiding.
        hintButtonGuide->SetActive(type == GameEventType::ShowHintButtonGuide);
        break;
    case GameEventType::OnShowAD:
        manager.StopSound("SFX_Clear");
        break;
    case GameEventType::ReqCheatClear:
        // Takes the same path as a real clear, so records and counters change too, and a second
        // request on the same stage is ignored.
        LevelClear();
        break;
    default:
        break;
    }
}
