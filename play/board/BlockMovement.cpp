/*
 * Slides one block along its axis under the finger and settles it on a cell of the board. A touch
 * fixes the free range, each finger movement shifts the block within it, and the release ends in a
 * short tween or, after a fling, in a springy glide. In both cases the board takes the new cell
 * first and the object catches up, so thisBlock can be ahead of what is on the screen. Both ways
 * count the move through CountMove and finish in EndMove, where a win is noticed.
 */
#include "play/board/BlockMovement.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/draw/Widget.h"
#include "engine/scene/Fields.h"
#include "foundation/math/EasingUtil.h"
#include "play/animation/AnimationPlayer.h"
#include "play/board/BlockState.h"
#include "play/stage/GameControllerBase.h"
#include "play/touch/TapticManager.h"
#include "play/touch/TouchChecker.h"
#include "shell/manager/GameManager.h"

#include <algorithm>
#include <cmath>

using Engine::Vec2;
using Engine::Vec3;
using Stage = GameControllerBase;

static const Engine::Registration<BlockMovement> registration;

static constexpr float SNAP_SECONDS = 0.01f;
static constexpr float HINT_SNAP_SECONDS = 0.05f;
static constexpr float HINT_EXIT_SECONDS = 0.1f;
// A glide that is this near its end is there.
static constexpr float GLIDE_TOLERANCE = 0.01f;

// Clears whatever an earlier use left behind, since the pool hands the same object out again.
void BlockMovement::Init(GameControllerBase& controller) {
    gameController = controller;
    isthiscurrHintObj = false;
    touchStartInHintMode = false;
    fingerDown = false;
    StopTouch();
    StopDrag();
    aniPlayer = IsCat() ? AnimationPlayer::Of(Object()) : nullptr;
    PlayIdleAni();
    ChangeState(StateType::init);
}

Vec3 BlockMovement::GetBodyCenterPos() const {
    return {bodyRenderer->WorldBounds().Center(), 0};
}

bool BlockMovement::Covers(Vec2 centre, float radius) const {
    const Vec2 cells = thisBlock.IsHorizontal() ? Vec2(thisBlock.Length(), 1) : Vec2(1, thisBlock.Length());
    // The object's position is the block's top left corner, so the centre lies half a size to the
    // right and down. The whole circle must fit: a horizontal block of 3 cells with a pitch of 1
    // covers a radius of 0.25 up to 1.25 from its centre lengthwise and 0.25 across.
    const Vec2 half = cells * Stage::CellPitch() / 2.0f;
    const Vec2 distance = glm::abs(Vec2(Object().Position()) + Vec2(half.x, -half.y) - centre);
    return distance.x + radius <= half.x && distance.y + radius <= half.y;
}

bool BlockMovement::IsInRange(Vec3 pos) const {
    return rangeMin <= Along(pos) && Along(pos) <= rangeMax;
}

void BlockMovement::DeclareFields(Engine::Fields& fields) {
    fields.Add("states", states);
}

void BlockMovement::OnCreated() {
    Engine::SceneObject* body = Object().FindByName("_", Engine::Search::All);
    if (!body)
        throw Engine::Error("the block {} has no child \"_\"", Object().Path());
    bodyRenderer = body->Get<Engine::Widget>();
    if (IsCat())
        CollectCatBodies();
}

// The callbacks hold `this`, so each one added here needs its removal in OnDeactivated.
void BlockMovement::OnActivated() {
    TouchChecker& touch = TouchChecker::instance();
    touch.AddCallback_TouchStart(Object(), [this](Vec3 finger) { On_TouchStart(finger); });
    touch.AddCallback_TouchDown(Object(), [this](Vec3 finger) { On_TouchDown(finger); });
    touch.AddCallback_TouchUp(Object(), [this](Vec3) { On_TouchUp(); });
    touch.AddCallback_DragStart(Object(), [this] { On_DragStart(); });
    touch.AddCallback_DragEnd(Object(), [this](Vec2 force) { On_DragEnd(force); });
}

void BlockMovement::OnDeactivated() {
    // The pool may hand the block out again within this frame, before a tween would notice that it was hidden.
    Engine::Tween::Stop(Object());
    // A move that is cut short never ends, and only its end would free the screen.
    if (IsMoving() && GameManager::instance)
        GameManager::instance->CloseBlock();
    StopTouch();
    StopDrag();
    if (!TouchChecker::IsExistInstance())
        return;
    TouchChecker& touch = TouchChecker::instance();
    touch.RemoveCallback_TouchStart(Object());
    touch.RemoveCallback_TouchDown(Object());
    touch.RemoveCallback_TouchUp(Object());
    touch.RemoveCallback_DragStart(Object());
    touch.RemoveCallback_DragEnd(Object());
}

void BlockMovement::On_TouchStart(Vec3 finger) {
    if (!gameController || !gameController->CanMoveBlock(thisblockId))
        return;
    // In hint mode only the hinted block answers, and not again until its snap has ended and
    // cleared touchStartInHintMode.
    if ((Stage::HintMode && !isthiscurrHintObj) || touchStartInHintMode)
        return;

    if (IsMoving()) {
        // Caught on its way: the move that it was making goes on from here.
        StopTouch();
        StopDrag();
        // Puts the block on the cell nearest to where it was caught. This still uses the old
        // range, so it has to come before SetRange.
        UpdateGameBoard(Coordinate());
    } else {
        // Only a block at rest begins a new move. One caught in its glide keeps its old start:
        // flung from cell 1 towards 3, caught and left on 4, it is recorded once, as coming from
        // 1.
        previousBlock = thisBlock;
        touchOrder = gameController->TakeTouchOrder();
    }

    SetRange();
    ChangeState(StateType::move);
    touched = fingerDown = true;
    touchPosOld = finger;
    pushedTo.reset();
    touchStartInHintMode = Stage::HintMode;

    EventBus::Dispatch(GameEventType::BlockMoveStart);
    PlayTouchStartAni();
    TapticManager::Selection();
}

void BlockMovement::On_TouchDown(Vec3 finger) {
    if (!fingerDown)
        return;
    const float step = Along(finger - std::exchange(touchPosOld, finger));
    const float wanted = Coordinate() + step;
    const float allowed = std::clamp(wanted, rangeMin, rangeMax);
    // A step beyond the range is not taken at all; only the limit is remembered. In a range of 0
    // to 3, a block at 2.8 pushed by 0.5 stays at 2.8 and pushedTo becomes 3, from where a fling
    // is then measured.
    if (allowed != wanted) {
        pushedTo = allowed;
        return;
    }
    // A step away from the limit forgets it: from 2.8, a step of -0.3 does, while one of 0.1 does
    // not.
    if (pushedTo && step * (*pushedTo - wanted) < 0)
        pushedTo.reset();
    SetBlockPos(wanted);
}

void BlockMovement::On_TouchUp() {
    // Clears fingerDown even for a drag, and On_DragEnd needs it set. For one gesture the drag's
    // end must therefore arrive before this.
    if (!std::exchange(fingerDown, false) || dragged)
        return;

    const bool hinted = touchStartInHintMode && Stage::HintMode;
    // A hinted block goes to the hint's cell wherever the finger let go. If hint mode ended during
    // the touch, the nearest cell counts as usual.
    UpdateGameBoard(hinted ? Along(Stage::hintBlock->Get(thisBlock.Length()).Position()) : Coordinate());
    Vec3 target = Stage::GetBlockPosition(thisBlock);
    float seconds = hinted ? HINT_SNAP_SECONDS : SNAP_SECONDS;
    if (hinted && CanLeave()) {
        target.x = Stage::GetExitPosition().x;
        seconds = HINT_EXIT_SECONDS;
        PlayExitFeedback();
    }

    // Counted at the release and not after the tween, so a block caught during the snap starts a
    // further move.
    CountMove();
    touchUpTween = Engine::Tween::MoveTo(
        Object(), target, {.seconds = seconds, .name = "TouchUpTween", .onComplete = [this] { OnEndTouchUpTween(); }});
    PlayTouchEndAni();
}

void BlockMovement::On_DragStart() {
    // Hinted moves never become drags, so they end in On_TouchUp.
    if (fingerDown && !Stage::HintMode)
        dragged = true;
}

void BlockMovement::On_DragEnd(Vec2 force) {
    if (!fingerDown || !dragged)
        return;

    // The fling's distance is added before the cell is chosen, and GetTargetCell holds the sum
    // within the range. With cells 1 apart and a range of 0 to 3, a block at 1 flung by 5 settles
    // on 3.
    UpdateGameBoard(pushedTo.value_or(Coordinate()) + Along(force) * gameController->DragFactor());
    float target = Along(Stage::GetBlockPosition(thisBlock));
    float strength = DRAG_STRENGTH;
    if (CanLeave()) {
        // Sent as the block is let go, before its glide to the exit begins.
        EventBus::Dispatch(GameEventType::ClearLevelPreNotice, thisBlock.Row());
        thisBlock = Stage::GameBoard.SetExitValue();
        target = Stage::GetExitPosition().x;
        strength = DRAG_STRENGTH_CLEAR;
        PlayExitFeedback();
    }
    routineDragBlock = StartRoutine(DragBlock(target, strength));
}

void BlockMovement::OnEndTouchUpTween() {
    // Cleared here so that the block can be touched again. The next hint is set up only while the
    // board is still unsolved.
    const bool hinted = std::exchange(touchStartInHintMode, false);
    if (hinted && Stage::HintMode && !Stage::IsCleared()) {
        isthiscurrHintObj = false;
        gameController->UpdateHintMove();
        gameController->SetHint();
    }
    EndMove();
}

Engine::Routine BlockMovement::DragBlock(float target, float strength) {
    for (float coordinate = Coordinate();;) {
        // The time step is capped at one second, so a long stall does not pass a larger one to the
        // spring.
        coordinate = EasingUtil::SpringLerp(coordinate, target, strength, std::min(Engine::Time::Delta(), 1.0f));
        if (std::abs(target - coordinate) < GLIDE_TOLERANCE)
            break;
        SetBlockPos(coordinate);
        co_await Engine::NextFrame;
    }
    // The loop stops just short, at 2.995 for a target of 3, for example, so the block is put
    // exactly on its cell.
    SetBlockPos(target);
    OnEndDrag();
}

void BlockMovement::OnEndDrag() {
    CountMove();
    PlayTouchEndAni();
    EndMove();
}

void BlockMovement::StopTouch() {
    touchUpTween.Stop();
    touched = false;
}

void BlockMovement::StopDrag() {
    routineDragBlock.Stop();
    dragged = false;
}

void BlockMovement::CountMove() {
    // A block put back on the cell it came from costs no move and leaves no history entry.
    if (thisBlock == previousBlock)
        return;
    // Has to run before previousBlock is replaced, because the entry stores the cell that the move
    // began from.
    SavePrev();
    // A block caught in its snap starts from here, or this move would be counted again.
    previousBlock = thisBlock;
    gameController->SetCurrMove();
}

// A fling is recorded only when it has settled, perhaps after a move that began later.
void BlockMovement::SavePrev() {
    auto& history = Stage::blockpositionList;
    // Keeps the history sorted by touch order: with 1 and 3 recorded, a fling with order 2 goes
    // between them. Entries of equal order stay in the order they were added.
    history.insert(std::ranges::upper_bound(history, touchOrder, {}, &Stage::blockdata::order),
                   {thisblockId, touchOrder, previousBlock, gameController->TotalMove()});
}

void BlockMovement::EndMove() {
    ChangeState(StateType::released);
    touched = dragged = fingerDown = false;
    // Only the player's block can finish the level; every other ending just plays the move sound.
    if (IsPlayer() && Stage::IsCleared())
        gameController->LevelClear();
    else
        GameManager::instance->PlaySound("SFX_Move");
    EventBus::Dispatch(GameEventType::BlockMoveEnd);
}

float BlockMovement::Coordinate() const {
    return Along(Object().Position());
}

void BlockMovement::SetBlockPos(float coordinate) {
    Vec3 position = Object().Position();
    (thisBlock.IsHorizontal() ? position.x : position.y) = coordinate;
    Object().SetPosition(position);
}

// Measured from the block's cell. One that was caught between two cells may stand a little outside that range.
void BlockMovement::SetRange() {
    const Board::Movement free = Stage::GameBoard.CalculateMovement(thisblockId);
    const auto coordinateAt = [this](int cells) {
        return Along(Stage::GetBlockPosition(thisBlock.MovedTo(thisBlock.Offset() + cells)));
    };
    const bool horizontal = thisBlock.IsHorizontal();
    // Columns grow with x but rows grow against y, so the cells below give the lower limit and
    // those above the upper one. A horizontal block at offset 2 with 2 cells free to the left and
    // 1 to the right may move between cells 0 and 3.
    rangeMin = std::min(Coordinate(), coordinateAt(horizontal ? -free.Left : free.Down));
    rangeMax = std::max(Coordinate(), coordinateAt(horizontal ? free.Right : -free.Up));
}

// The column or row nearest to a coordinate, within the range. Half-way goes to the even one.
int BlockMovement::GetTargetCell(float coordinate) const {
    // The distance is taken without its sign because y falls as rows grow. With a pitch of 2, a
    // distance of 5.2 is 2.6 cells and gives cell 3.
    const float cells = std::abs(Along(startPos) - std::clamp(coordinate, rangeMin, rangeMax)) / Stage::CellPitch();
    return std::min(static_cast<int>(std::lrint(cells)), Board::GetClearCol());
}

void BlockMovement::UpdateGameBoard(float coordinate) {
    thisBlock = Stage::GameBoard.AddNewValue(thisblockId, GetTargetCell(coordinate));
}

bool BlockMovement::IsPlayer() const {
    // The player is the board's first block. Blocks are compared by value, so thisBlock must match
    // the board when this is asked.
    return thisBlock == Stage::GameBoard.Blocks().at(0);
}

bool BlockMovement::CanLeave() const {
    // Judged by the column that the board has just been given, not by where the object stands, so
    // UpdateGameBoard has to come first.
    return IsPlayer() && Stage::IsCleared(thisBlock.Column());
}
