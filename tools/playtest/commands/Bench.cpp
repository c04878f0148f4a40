// playtest bench: how long the game's own work takes, by the real clock.

#include "engine/draw/Renderer.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "tools/playtest/Isolated.h"
#include "tools/playtest/Subcommand.h"
#include "tools/playtest/game/GameDriver.h"

#include <algorithm>
#include <chrono>

namespace {

// Times frames, each with the building of its draw list.
class FrameTimes {
public:
    // `frame` runs exactly one.
    void Time(const Action& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        Engine::Renderer::BuildFrame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    void Print(std::string_view what) {
        std::ranges::sort(times);
        fmt::print("{}: median {:.3f} ms, 99th percentile {:.3f} ms, slowest {:.3f} ms, of {}\n", what,
                   times.at(times.size() / 2), times.at(times.size() * 99 / 100), times.back(), times.size());
        std::fflush(stdout);
    }

private:
    std::vector<double> times;
};

// Drags through the solutions of some crowded stages, stopping short of each clear.
void StageFrames() {
    constexpr int LEVEL = 20;
    constexpr int STAGES = 5;
    constexpr int DRAG_FRAMES = 12;
    constexpr int RESTING_FRAMES = 15;

    GameDriver game(Save().AtStage(LEVEL, STAGES));
    FrameTimes frames;
    const auto rest = [&] {
        for (int frame = 0; frame < RESTING_FRAMES; ++frame)
            frames.Time([&] { game.Step(); });
    };
    for (int stage = 1; stage <= STAGES; ++stage) {
        game.EnterStage(LEVEL, stage);
        game.WaitForBoard();
        Engine::Renderer::BuildFrame();
        const BoardSolution solution = Puzzle::FindSolutionBFS(GameControllerBase::GameBoard).value();
        for (int move = 1; move < solution.MoveCount; ++move) {
            const int index = solution.Moves[move].HighlightIndex();
            const Engine::Vec2 from = game.PointOfBlock(index, solution.Moves[move - 1].Blocks()[index].Offset());
            const Engine::Vec2 to = game.PointOfBlock(index, solution.Moves[move].Blocks()[index].Offset());
            frames.Time([&] { game.Press(from); });
            for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
                frames.Time([&] { game.MoveTo(glm::mix(from, to, static_cast<float>(frame) / DRAG_FRAMES)); });
            rest();
            frames.Time([&] { game.Release(); });
            rest();
        }
    }
    frames.Print("a frame on the stage");
}

// Walks through the first packs by the next button, so changes of scenery and theme are among the layouts.
void StageLayouts() {
    constexpr int LAYOUTS = 300;

    GameDriver game(Save().AtStage(1, 10).With([] { UserStorage::AllStageOpen = true; }));
    game.EnterStage(1, 10);
    FrameTimes layouts;
    for (int i = 0; i < LAYOUTS; ++i) {
        game.WaitUntilTappable("BtnStageNext");
        game.Press(game.PointOf("BtnStageNext"));
        layouts.Time([&] { game.Release(); });
    }
    layouts.Print("laying out the next stage");
}

// A fresh install, from the launch to the title. The slowest frame is the one that loads the main scene.
void StartUp() {
    constexpr int FRAMES_AFTER_CONSENT = 30;

    std::optional<GameDriver> game;
    FrameTimes first;
    first.Time([&] { game.emplace(Save(), GameOptions{.launch = false}).Step(); });
    first.Print("launching, to the first frame");

    game->WaitUntilShown("Agreement");
    game->TapWhenReady("Agreement/BtnYes");
    FrameTimes frames;
    for (int frame = 0; frame < FRAMES_AFTER_CONSENT; ++frame)
        frames.Time([&] { game->Step(); });
    frames.Print("a frame between the consent and the title");
}

const Subcommand subcommand("bench", "Measures the game's own work", [](CLI::App& command) {
    command.callback([] {
        RunIsolated({{"start-up", StartUp}, {"stage frames", StageFrames}, {"stage layouts", StageLayouts}}, 1);
    });
});

} // namespace
