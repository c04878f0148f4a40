#pragma once

#include "engine/core/Database.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/board/BoardText.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "tools/playtest/game/GameDriver.h"

#include <gmock/gmock.h>

// The game on stage 1_10, whose puzzle has been replaced by this one. It takes two moves: GATE down, and the cat out.
class DrawnStage : private TemporaryFolder, public GameDriver {
public:
    static constexpr int STAGE = 10;
    static constexpr std::string_view GRID = "22...B"
                                             ".....B"
                                             "XX..C."
                                             "....C."
                                             "....C."
                                             "#.....";
    enum Index { CAT, LOG, POST, GATE, ROCK };

    explicit DrawnStage(Save save = {})
        : GameDriver(save.AtStage(1, STAGE).With([] { UserStorage::NoAds = true; }),
                     {.driver = {.folder = Prepare(Path())}}) {
        EnterStage(1, STAGE);
    }

    GameControllerBase& Controller() const { return *Engine::Scene::Find<GameControllerBase>(); }
    static Engine::SceneObject& ObjectOf(int index) { return *GameControllerBase::gameObjs.at(index); }
    static int CellOf(int index) { return GameControllerBase::GameBoard.Blocks().at(index).Offset(); }
    // Where the block is to be seen, in cells along its lane.
    static float ShownAt(int index) {
        const Engine::Vec2 corner = Engine::Vec2(ObjectOf(index).Position()) - GameControllerBase::LeftTopPositon;
        const bool horizontal = GameControllerBase::GameBoard.Blocks().at(index).IsHorizontal();
        return (horizontal ? corner.x : -corner.y) / GameControllerBase::CellPitch();
    }

    // Moves the log to and fro, which gets the cat nowhere.
    void WasteMoves(int count) {
        for (int i = 0; i < count; ++i)
            MoveBlock(LOG, CellOf(LOG) == 0 ? 2 : 0);
    }
    void Undo() {
        Tap("BtnUnDo");
        Wait(0.3);
    }

private:
    // Edits a copy of the puzzles in `folder`, and ships that instead.
    static std::string Prepare(const std::string& folder) {
        const std::string copy = fmt::format("{}/{}", folder, TablePuzzle::FILE_NAME);
        Engine::Files::Replace(copy, Engine::Resources::Read(TablePuzzle::FILE_NAME));
        Engine::Database database(copy, Engine::Database::Access::ReadWrite);
        database.Prepare("UPDATE puzzles SET map = ?, min_move = 2, reward = 0 WHERE pack = 1 AND puzzle_id = ?")
            .Bind(BoardText::GridToMap(GRID), STAGE)
            .Step();
        Engine::Resources::Provide(std::string(TablePuzzle::FILE_NAME), Engine::Files::Read(copy).value());
        return folder;
    }
};
