// GameControllerBase: hint mode, which shows a shortest solution one move at a time.

#include "engine/animation/Animation.h"
#include "engine/draw/Sprite.h"
#include "play/board/BlockMovement.h"
#include "play/board/GameBlockPool.h"
#include "play/hint/HintButton.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/board/Puzzle.h"
#include "shell/manager/GameManager.h"

#include <algorithm>

using Engine::SceneObject;
using Engine::Vec3;

// Hint mode leads the player through a solution that a breadth-first search finds from the live
// board. OnUseHint puts up the popup and the shield and starts GetSolution, which stores the
// result in sln, shows the first step and turns HintMode on if there is a solution. SetHint
// compares GameBoard with the solution's board at hintMove; the block that differs gets the arrow
// on its object and a ghost where it should go. hintMove is advanced through UpdateHintMove, and
// pausing hides ghost and arrow.
static constexpr int ARROW_DEPTH = 30;

// The first block of `board` that `other` does not have in that place.
static std::optional<Block> FirstMoved(const Board& board, const Board& other) {
    const auto moved = std::ranges::find_if(
        board.Blocks(), [&](const Block& block) { return std::ranges::count(other.Blocks(), block) == 0; });
    return moved != board.Blocks().end() ? std::optional(*moved) : std::nullopt;
}

// The arrow is drawn pointing right.
static Vec3 ArrowAngles(const Block& from, const Block& to) {
    // A horizontal block going from offset 1 to 3 is moving forward, so its arrow keeps pointing
    // right; from 3 to 1 it is turned 180 degrees about z and points left.
    const bool forward = to.Offset() > from.Offset();
    if (from.IsHorizontal())
        return forward ? Vec3(0) : Vec3(0, 0, 180);
    return forward ? Vec3(0, 180, 270) : Vec3(0, 0, 90);
}

// Reads both ghosts from GameManager, so GameManager::instance must be set before one is built.
GameControllerBase::HintBlock::HintBlock()
    : hintObj_2(GameManager::instance->GetHintBlock_2()), hintObj_3(GameManager::instance->GetHintBlock_3()) {}

SceneObject& GameControllerBase::HintBlock::Get(int length) const {
    // Any length other than 2 gets the second ghost.
    hintObj_2->SetActive(length == 2);
    hintObj_3->SetActive(length != 2);
    return length == 2 ? *hintObj_2 : *hintObj_3;
}

void GameControllerBase::HintBlock::HideAll() const {
    hintObj_2->Hide();
    hintObj_3->Hide();
}

void GameControllerBase::InitHintArrow() {
    hintArrowAnim = HintArrow->Get<Engine::Animation>();
    HintArrow->GetBelow<Engine::Sprite>().depth = ARROW_DEPTH;
}

void GameControllerBase::UseHint() {
    btnHint->UseHint();
}

void GameControllerBase::OnUseHint() {
    GameManager::instance->OpenPopup(PopupType::solve);
    useHint = true;
    Solvingobj->Show();
    ShowTransObj();
    // Set before the routine starts, because the SetHint at the routine's end reads it.
    hintMove = 1;
    StartRoutine(GetSolution());
    EventBus::Dispatch(GameEventType::StartHintMode);
}

// Only the flag and the display go; sln and hintMove keep their values.
void GameControllerBase::OnPauseHint() {
    HintMode = false;
    HideHint();
}

Engine::Routine GameControllerBase::GetSolution() {
    // The search holds the frame, so the player first gets to see that it has begun.
    co_await Engine::NextFrame;
    co_await Engine::NextFrame;
    sln = Puzzle::FindSolutionBFS(GameBoard);

    Solvingobj->Hide();
    HideTransObj();
    SetHint();
    // Without a solution SetHint has shown nothing, HintMode stays off and the button is put back
    // to its paused state.
    HintMode = sln.has_value();
    if (!HintMode)
        btnHint->SetPause();
    GameManager::instance->ClosePopupWithoutTween(PopupType::solve);
}

void GameControllerBase::SetHint() {
    if (sln)
        SetHint(*sln, hintMove);
}

void GameControllerBase::SetHint(const BoardSolution& solution, int step) {
    if (step >= std::ssize(solution.Moves))
        return;
    const Board& next = solution.Moves[step];
    // The same block is found twice, once on each board: if it is at offset 2 now and at 4 on the
    // next board, oldBlock has 2 and newBlock has 4. Equal boards give neither, and nothing is
    // shown.
    const std::optional<Block> newBlock = FirstMoved(next, GameBoard);
    const std::optional<Block> oldBlock = FirstMoved(GameBoard, next);
    if (newBlock && oldBlock)
        SetHintObjArrows(*newBlock, *oldBlock);
}

void GameControllerBase::SetHintObjArrows(const Block& newBlock, const Block& oldBlock) {
    BlockMovement* hinted = nullptr;
    // The loop runs on after a match, since it must also clear the flag on the block hinted
    // before. The match needs each thisBlock to be in step with GameBoard.
    for (const auto& object : gameObjs) {
        auto& movement = object->Get<BlockMovement>();
        movement.isthiscurrHintObj = movement.thisBlock == oldBlock;
        if (movement.isthiscurrHintObj)
            hinted = &movement;
    }
    if (!hinted)
        return;

    SetTransformHintBlock(hintBlock->Get(newBlock.Length()), newBlock);

    // Taken off its old block first, so that the local angles and scale below are not relative to
    // that block.
    HintArrow->SetParent(nullptr);
    HintArrow->SetPosition(hinted->GetBodyCenterPos());
    HintArrow->SetLocalAngles(ArrowAngles(oldBlock, newBlock));
    HintArrow->SetLocalScale(Vec3(1));
    AttachHintArrow(hinted->Object());
    hintArrowAnim->Stop();
    hintArrowAnim->Play();
}

void GameControllerBase::SetTransformHintBlock(SceneObject& ghost, const Block& block) {
    SetTransformBlock(ghost, block);
    if (IsCleared(GetPlayerCol()))
        ghost.SetPosition(GetExitPosition());
}

void GameControllerBase::HideHint() {
    hintBlock->HideAll();
    HideArrow();
}

void GameControllerBase::HideArrow() {
    // The arrow stays a child of its block, so hiding it does not replace DetachHintArrow.
    HintArrow->SetPosition(GameBlockPool::OUT_OF_SIGHT);
}

void GameControllerBase::AttachHintArrow(SceneObject& parent) {
    HintArrow->SetParent(&parent);
}
