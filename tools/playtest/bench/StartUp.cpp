// From the launch to the first frame, and from the splash to the title.

#include "desktop/Window.h"
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "puzzle/tables/TableCat.h"
#include "puzzle/tables/TableLevelPack.h"
#include "tools/playtest/Isolated.h"
#include "tools/playtest/bench/Bench.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Bench {
namespace {

using namespace std::chrono_literals;

constexpr int LAUNCHES = 5;
// The limit for a single wait on the log, so each launch has the whole of it.
constexpr auto PATIENCE = 20s;

// The game's own program, on a fresh install, with no display and no sound card. It is ended when this goes.
class LaunchedGame {
public:
    // Both processes come out of fork() in this constructor. The parent returns with the child's
    // ID, while the child goes on to become the game and never returns.
    LaunchedGame() : process(fork()) {
        if (process < 0)
            throw Engine::Error("cannot start a process for the game");
        if (process > 0)
            return;
        // Set after the fork, so the benchmark's own environment stays as it was.
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        setenv("SDL_AUDIODRIVER", "dummy", true);
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("whiskerway");
        const std::string size = fmt::format("{}x{}", SCREEN.width, SCREEN.height);
        execl(program.c_str(), "whiskerway", "--save-dir", folder.Path().c_str(), "--size", size.c_str(), nullptr);
        // Reached only if execl fails. Leaving by _exit keeps the child from removing the folder,
        // which the parent still owns; the parent finds out when the line it waits for does not
        // come.
        _exit(EXIT_FAILURE);
    }
    ~LaunchedGame() {
        kill(process, SIGKILL);
        // Once the child has been waited for it can write no more, and only then is the folder
        // destroyed.
        waitpid(process, nullptr, 0);
    }

    void WaitUntilLogged(std::string_view line) const {
        const auto limit = std::chrono::steady_clock::now() + PATIENCE;
        // The log is read afresh each time, and one that does not exist yet counts as empty. The
        // pause of 1 ms is small beside a target of 400.
        while (Engine::Files::Read(folder.Path() + "/game.log").value_or("").find(line) == std::string::npos) {
            if (std::chrono::steady_clock::now() > limit)
                throw Engine::Error("the game did not log \"{}\"", line);
            std::this_thread::sleep_for(1ms);
        }
    }

private:
    // Declared before `process`, so the folder exists before the fork and both sides know the same
    // path.
    TemporaryFolder folder;
    pid_t process;
};

// The frame that loads the main scene, which reads the tables and the save too.
void TimeSceneLoad(std::string_view what, const std::string& folder) {
    GameDriver game(Save(), {.driver = {.folder = folder, .screen = SCREEN}, .launch = false});
    Timings load;
    game.WrapFrames([&](const Action& frame) {
        const std::string before = Engine::Scene::Name();
        Timings timing;
        timing.Time(frame);
        // Each frame is timed by itself, and the time is kept only if the scene's name changed
        // during it.
        if (Engine::Scene::Name() != before)
            load = timing;
    });
    game.Launch();
    game.WrapFrames({});
    Report(what, load.Slowest(), {Target::AtMost, 300, "ms"});
}

void WriteFinishedSave(const std::string& folder) {
    const auto finish = [] {
        Save save;
        for (const int levelID : TableLevelPack::instance().GetAllLevelIdsExceptDaily())
            save.AtStage(levelID, std::numeric_limits<int>::max());
        save.WithCats(TableCat::instance().GetCatIds()).Apply();
    };
    const GameDriver game(Save().With(finish), {.driver = {.folder = folder}});
}

} // namespace

void FirstFrame() {
    Timings launches;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        // Filled inside the timed action, so the fork is part of the figure. The game is ended at
        // the close of each round, after the timing.
        std::optional<LaunchedGame> game;
        launches.Time([&] { game.emplace().WaitUntilLogged(Desktop::Window::FIRST_FRAME_LINE); });
    }
    // The median of five is the third, so two launches that were held up do not change it.
    Report("first frame, from the launch", launches.Median(), {Target::AtMost, 400, "ms"}, launches.Spread());
}

void FreshSceneLoad() {
    TimeSceneLoad("main scene load, fresh install", "");
}

void FinishedSceneLoad() {
    const TemporaryFolder folder;
    // Done in a child because the tables and the save must not have been loaded in this process
    // before the measured load. What the child writes to the folder remains.
    RunIsolated({{"writing a finished save", [&] { WriteFinishedSave(folder.Path()); }}}, 1);
    TimeSceneLoad("main scene load, finished save", folder.Path());
}

} // namespace Bench
