// What frames cost: the game's own work in them, and that with the drawing.

#include "economy/packs/LevelPacks.h"
#include "engine/core/WorkTimer.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Localization.h"
#include "play/stage/GameControllerBase.h"
#include "puzzle/board/Puzzle.h"
#include "puzzle/profile/UserStorage.h"
#include "puzzle/tables/TableLevelPack.h"
#include "shell/framework/PopupControl.h"
#include "shell/manager/GameManager.h"
#include "tools/playtest/bench/Bench.h"

namespace Bench {
namespace {

using enum Timings::Drawing;

constexpr Target OWN_WORK{Target::AtMost, 1, "ms"};
constexpr Target ONE_OFF_FRAME{Target::AtMost, 50, "ms"};
constexpr int CROWDED_LEVEL = 20;
constexpr int TRAVEL_LEVEL = 101;

// The flag is static and stays set for the rest of the process. Other parts do not see it, as each
// runs in its own.
Save WithEveryStageOpen() {
    return Save().AtStage(1, 10).With([] { UserStorage::AllStageOpen = true; });
}

// Judging the 99th percentile lets a few frames go over: of 1200, index 1187 is taken, and the
// twelve slower ones show only through the slowest time in the remark.
void ReportOwnWork(std::string_view where, const Timings& frames) {
    Report(fmt::format("own work, 99th percentile: {}", where), frames.Percentile(99), OWN_WORK, frames.Spread());
}

// Drags through a solution, stopping short of the clear.
void PlayAllButTheLastMove(GameDriver& game, int mostMoves = std::numeric_limits<int>::max()) {
    // The search is called here, between frames, so its time is not counted even when this runs
    // inside TimeFrames.
    const BoardSolution solution = Puzzle::FindSolutionBFS(GameControllerBase::GameBoard).value();
    // Moves are read from index 1, and the one at MoveCount is left out. A solution of 12 gives 11
    // drags, or 8 when mostMoves is 8.
    for (int move = 1; move < solution.MoveCount && move <= mostMoves; ++move) {
        const int index = solution.Moves[move].HighlightIndex();
        game.MoveBlock(index, solution.Moves[move].Blocks()[index].Offset());
    }
}

// Flings a list up and down, letting it coast.
void ScrollToAndFro(GameDriver& game, std::string_view list) {
    constexpr int FLINGS = 24;
    const Engine::Vec2 middle = game.PointOf(list);
    for (int fling = 0; fling < FLINGS; ++fling) {
        // The sign alternates, so each fling takes back the one before it. A drag runs from one
        // side of the middle to the other, 240 in all.
        const Engine::Vec2 reach(0, fling % 2 == 0 ? 120 : -120);
        game.Drag(middle - reach, middle + reach, 0.15);
        game.Wait(0.7);
    }
}

void ReportFrameRate(GameDriver& game, std::string_view where, const Action& play) {
    // What is measured here is the steady rate; FirstShowings has the frames that load pictures.
    Timings().TimeFrames(game, Pixels, [&] { game.Wait(0.3); });
    // The frames of the wait above went into a temporary that is already gone. They were drawn, so
    // the pictures they needed have been read, but they do not weigh on this mean.
    Timings frames;
    frames.TimeFrames(game, Pixels, play);
    // The rate comes from the mean time of a frame: 12.5 ms gives 80 a second, and anything above
    // about 16.7 ms misses the target.
    Report(fmt::format("frames a second: {}", where), 1000 / frames.Mean(), {Target::AtLeast, 60, "fps"},
           frames.Spread());
}

void ReportLongestFrame(GameDriver& game, std::string_view doing, const Action& play) {
    Timings frames;
    frames.TimeFrames(game, Pixels, play);
    Report(fmt::format("longest drawn frame: {}", doing), frames.Slowest(), ONE_OFF_FRAME, frames.Spread());
}

// Where the time of the slowest drawn frame went, and what it was showing.
class SlowestFrame {
public:
    // Names the frames from now on, such as by the popup that has just opened.
    void Showing(std::string what) {
        showing = std::move(what);
        // Counting starts again with each name, so "its frame 1" is the first frame timed after
        // this call.
        framesOfIt = 0;
    }

    // Does for drawn frames what Timings::TimeFrames does, but splits each one into its steps. The
    // totals go to `frames`, and the full breakdown is kept for the slowest frame alone. Of two
    // equal frames the earlier stays.
    void TimeFrames(Driver& game, Timings& frames, const Action& play) {
        game.WrapFrames([&](const Action& frame) {
            const Cost cost = Time(frame);
            frames.Add(cost.total);
            if (cost.total > slowest.total)
                slowest = cost;
        });
        play();
        game.WrapFrames({});
    }

    // "inventory, its frame 1: updates 2.1, texts shaped 3.0, ..."
    std::string Describe() const {
        const auto work = [this](Engine::Work kind) { return slowest.work.at(static_cast<std::size_t>(kind)); };
        using enum Engine::Work;
        return fmt::format("{}, its frame {}: updates {:.1f}, texts shaped {:.1f}, texts drawn {:.1f}, pictures read "
                           "{:.1f}, textures made {:.1f}, draw list {:.1f}, drawing {:.1f} ms",
                           slowest.showing, slowest.frame, slowest.updates, work(shapingText), work(drawingText),
                           work(readingPictures), work(makingTextures), slowest.drawList, slowest.drawing);
    }

private:
    // In milliseconds. The steps leave out the work that WorkTimer counts, and all add up to the total.
    struct Cost {
        std::string showing;
        int frame = 0;
        double total = 0;
        double updates = 0;
        double drawList = 0;
        double drawing = 0;
        Engine::WorkTimer::Sums work{};
    };

    // Runs the update, the draw list and the drawing in turn, and divides the time of each between
    // its own work and the kinds that WorkTimer counts. If a step takes 10 ms and the sum for
    // shaping text grows by 0.003 s in it, shaping gets 3 ms, the step keeps 7 and the total grows
    // by 10.
    Cost Time(const Action& frame) {
        Cost cost{.showing = showing, .frame = ++framesOfIt};
        // The sums run on from frame to frame, so only differences count. This is a copy, which
        // keeps them as they stood before the step.
        Engine::WorkTimer::Sums mark = Engine::WorkTimer::Spent();
        const auto step = [&](double& own, const Action& run) {
            const auto start = std::chrono::steady_clock::now();
            run();
            const double spent =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            cost.total += spent;
            own = spent;
            const Engine::WorkTimer::Sums& now = Engine::WorkTimer::Spent();
            for (std::size_t kind = 0; kind < now.size(); ++kind) {
                const double work = (now.at(kind) - mark.at(kind)) * 1000;
                cost.work.at(kind) += work;
                // Taken off here because it has been added to its kind; otherwise the parts would
                // add up to more than the total.
                own -= work;
            }
            // The next step starts from here, or it would be charged again for the work of this
            // one.
            mark = now;
        };
        step(cost.updates, frame);
        step(cost.drawList, Engine::Renderer::BuildFrame);
        // Together with the step before, these are the calls of Bench::Draw, split so that the
        // draw list has a time of its own.
        step(cost.drawing, [] {
            Engine::Renderer::DrawFrame();
            Engine::Renderer::Present();
        });
        return cost;
    }

    std::string showing;
    int framesOfIt = 0;
    Cost slowest;
};

// The longest frame, and on a line of its own, what it showed and where its time went.
void ReportSlowestShowing(GameDriver& game, std::string_view doing, const std::function<void(SlowestFrame&)>& play) {
    Timings frames;
    SlowestFrame slowest;
    slowest.TimeFrames(game, frames, [&] { play(slowest); });
    Report(fmt::format("longest drawn frame: {}", doing), frames.Slowest(), ONE_OFF_FRAME, frames.Spread());
    fmt::print("    the slowest: {}\n", slowest.Describe());
    std::fflush(stdout);
}

} // namespace

void StageWork() {
    constexpr int STAGES = 5;
    GameDriver game(Save().AtStage(CROWDED_LEVEL, STAGES), ON_SCREEN);
    Timings frames;
    for (int stage = 1; stage <= STAGES; ++stage) {
        game.EnterStage(CROWDED_LEVEL, stage);
        game.WaitForBoard();
        // Entering the stage and waiting for the board stay outside, so loading is not counted.
        // The frames of all five stages go into one list, and the percentile is taken over them
        // together.
        frames.TimeFrames(game, ListOnly, [&] { PlayAllButTheLastMove(game); });
    }
    ReportOwnWork("stage", frames);
}

void StageListWork() {
    GameDriver game(Save().AtStage(TRAVEL_LEVEL, 60), ON_SCREEN);
    LevelPacks::GoTo(TRAVEL_LEVEL);
    game.WaitForScreen(SceneType::SelectStage);
    Timings frames;
    // The way to the list is already behind us here, so only the frames of the scrolling are
    // timed.
    frames.TimeFrames(game, ListOnly, [&] { ScrollToAndFro(game, "SelectStage/Stages"); });
    ReportOwnWork("stage list", frames);
}

void DecorationWork() {
    GameDriver game(Save().AtStage(1, 12).WithItems({3, 29, 37, 41, 48, 49}).Wearing(1, 3, {29, 37}), ON_SCREEN);
    game.Tap("title/BtnCats");
    game.TapWhenReady("inventory/BtnDress");
    game.WaitForPopup(PopupType::profile);
    Timings frames;
    frames.TimeFrames(game, ListOnly, [&] { ScrollToAndFro(game, "profile/Wardrobe/Stickers"); });
    ReportOwnWork("decoration popup", frames);
}

// Walks through the first packs by the next button, so changes of scenery and theme are among the layouts.
void StageLayouts() {
    constexpr int LAYOUTS = 300;
    GameDriver game(WithEveryStageOpen(), ON_SCREEN);
    game.EnterStage(1, 10);
    Timings layouts;
    for (int i = 0; i < LAYOUTS; ++i) {
        game.WaitUntilTappable("BtnStageNext");
        // The press is made before the timing starts, so that the frames measured are those run by
        // the release, which brings the next stage.
        game.Press(game.PointOf("BtnStageNext"));
        layouts.TimeFrames(game, ListOnly, [&] { game.Release(); });
    }
    Report("laying out the next stage, slowest", layouts.Slowest(), ONE_OFF_FRAME, layouts.Spread());
}

void FrameRates() {
    constexpr double SECONDS = 3;
    constexpr int MOVES = 8;
    GameDriver game(Save().AtStage(CROWDED_LEVEL, 2), ON_SCREEN);
    ReportFrameRate(game, "title", [&] { game.Wait(SECONDS); });

    game.EnterStage(CROWDED_LEVEL, 1);
    game.WaitForBoard();
    ReportFrameRate(game, "stage", [&] { PlayAllButTheLastMove(game, MOVES); });

    // The moves above stop before the last one, so the stage is still there to be solved, and the
    // clear popup can follow.
    game.SolveStage();
    game.WaitUntilShown("clear");
    ReportFrameRate(game, "clear popup over the stage", [&] { game.Wait(SECONDS); });
}

// The frames in which pictures are read, fonts opened and texts set for the first time.
void FirstShowings() {
    // The game is not launched yet, so the splash can be timed apart from the scene that comes
    // after it.
    GameDriver game(WithEveryStageOpen(), {.driver = ON_SCREEN.driver, .launch = false});
    // One frame is run and drawn before the timing, so the cost of the very first does not count
    // towards the splash.
    game.Step();
    Draw();
    ReportLongestFrame(game, "splash", [&] { game.WaitUntilTappable("Agreement/BtnYes"); });
    // These times are thrown away, for the load of the main scene has its own figure in
    // FreshSceneLoad. The frames are drawn all the same, so what they load is not charged to the
    // first popup.
    Timings().TimeFrames(game, Pixels, [&] { game.Launch(); });

    ReportSlowestShowing(game, "new popups", [&](SlowestFrame& slowest) {
        using enum PopupType;
        for (const PopupType type : {option, language, shop, inventory, subscription, dailyPuzzleEnter, credit}) {
            game.Popups().ForceOpen(type);
            // Named before the wait, so that the frames of the wait are counted from 1 under this
            // popup.
            slowest.Showing(std::string(NameOf(type)));
            game.Wait(0.5);
            game.Manager().ClosePopupWithoutTween(type);
        }
    });

    game.Popups().ForceOpen(PopupType::language);
    game.WaitForPopup(PopupType::language);
    ReportLongestFrame(game, "new languages", [&] {
        for (const auto& code : Engine::Localization::Languages()) {
            // Choosing a language can close the popup, so it is opened again whenever the last
            // choice did.
            if (!game.IsOpen(PopupType::language))
                game.Popups().ForceOpen(PopupType::language);
            game.TapWhenReady(fmt::format("language/{}", code));
            game.Wait(0.2);
        }
    });
    game.Manager().ClosePopupWithoutTween(PopupType::language);

    ReportLongestFrame(game, "new places", [&] {
        for (const int levelID : {1, 5, 6, 10, 11, 15, 16, CROWDED_LEVEL, TRAVEL_LEVEL})
            game.EnterStage(levelID, 10);
    });
}

} // namespace Bench
