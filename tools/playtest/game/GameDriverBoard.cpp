// GameDriver: playing the board.

#include "engine/draw/Camera.h"
#include "play/board/BlockMovement.h"
#include "play/stage/GameControllerBase.h"
#include "play/touch/TouchChecker.h"
#include "puzzle/board/Puzzle.h"
#include "shell/framework/GlobalData.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/game/GameDriver.h"

#include <algorithm>

using Engine::Vec2;
using Stage = GameControllerBase;

namespace {

constexpr double DRAG_SECONDS = 0.15;
// Long enough for the finger's speed to be forgotten, so that letting go is no fling.
constexpr int RESTING_FRAMES = 6;

} // namespace

void GameDriver::EnterStage(int levelID, int puzzleID) {
    GlobalData::CurLevelID = levelID;
    Manager().ChangeToGame(puzzleID);
    WaitForScreen(SceneType::Game);
}

void GameDriver::WaitForBoard() {
    // The screen switches touch off a frame after a popup has opened.
    WaitUntil([this] { return !Manager().IsPopupOpening() && !TouchChecker::instance().IsTurnOff(); },
              "the board to take touches");
    WaitUntil([] { return Engine::Scene::Find<Stage>() && Engine::Scene::Find<Stage>()->CanMoveBlock(0); },
              "a stage whose blocks can be moved");
}

Vec2 GameDriver::PointOfBlock(int index, float cell) const {
    const Block& block = Stage::GameBoard.Blocks().at(index);
    const Vec2 head = block.IsHorizontal() ? Vec2(cell, block.Row()) : Vec2(block.Column(), cell);
    const Vec2 middle = (head + 0.5f) * Vec2(1, -1) * Stage::CellPitch();
    return Engine::Camera::Main().WorldToScreen(Stage::LeftTopPositon + middle);
}

void GameDriver::GrabBlock(int index) {
    WaitForBoard();
    Press(PointOfBlock(index, Stage::GameBoard.Blocks().at(index).Offset()));
    if (!Stage::gameObjs.at(index)->Get<BlockMovement>().IsMoving())
        throw Engine::Error("block {} does not answer a touch", index);
}

void GameDriver::WaitForBlock(int index) {
    const Engine::Handle block = Stage::gameObjs.at(index)->Get<BlockMovement>();
    WaitUntil([&] { return !block || !block->IsMoving(); }, fmt::format("block {} to settle", index));
}

void GameDriver::DropBlockAt(int index, int cell) {
    MoveTo(PointOfBlock(index, cell), DRAG_SECONDS);
    Step(RESTING_FRAMES);
    Release();
}

void GameDriver::MoveBlock(int index, int cell) {
    GrabBlock(index);
    DropBlockAt(index, cell);
    const int reached = Stage::GameBoard.Blocks().at(index).Offset();
    WaitForBlock(index);
    // A cat that finds its way open runs on and out.
    if (reached != cell && !(index == 0 && Stage::IsCleared()))
        throw Engine::Error("block {} stopped at {}, not at {}", index, reached, cell);
}

std::vector<Board> GameDriver::WayToExit() const {
    // Hint mode allows no other way than its own, of which some moves may have been made already.
    const std::optional<BoardSolution> solution =
        Stage::HintMode ? Stage::sln : Puzzle::FindSolutionBFS(Stage::GameBoard);
    if (!solution)
        throw Engine::Error("the board has no solution");
    const std::vector<Board>& boards = solution->Moves;
    // The first board is the live one, and so is always equal to it.
    const auto reached = std::find(boards.begin() + 1, boards.end(), Stage::GameBoard);
    return {(reached != boards.end() ? reached : boards.begin()) + 1, boards.end()};
}

int GameDriver::SolveStage() {
    WaitForBoard();
    const std::vector<Board> way = WayToExit();
    for (const Board& next : way)
        MoveBlock(next.HighlightIndex(), next.Blocks().at(next.HighlightIndex()).Offset());
    if (!Stage::IsCleared())
        throw Engine::Error("the solution did not get the cat out");
    return static_cast<int>(way.size());
}
