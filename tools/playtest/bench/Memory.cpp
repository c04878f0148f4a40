// Resident memory over the whole game, with software OpenGL, whose textures count as the process's own.

#include "engine/draw/Renderer.h"
#include "puzzle/database/TablePuzzle.h"
#include "puzzle/tables/TableLevelPack.h"
#include "tools/playtest/bench/Bench.h"
#include "tools/playtest/game/Player.h"

#include <fstream>

namespace Bench {
namespace {

constexpr int EARLY_STAGE = 100;
constexpr int FRAMES_BETWEEN_DRAWINGS = 1200;
// "No growth" has to leave room for the saved records of a thousand more stages.
constexpr double RECORDS_MEGABYTES = 5;

// `field` is one of the kernel's: VmRSS for now, VmHWM for the most so far.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw Engine::Error("the system does not tell {}", field);
}

// The texture cache counts drawn frames, so after so few it still holds what a window would long since have let go.
// This brings it to where it would be.
double MegabytesAtRest() {
    constexpr int FRAMES = 130;
    const auto rest = [] {
        for (int frame = 0; frame < FRAMES; ++frame)
            Draw();
    };
    rest();
    Engine::Renderer::ReleaseUnused();
    rest();
    return Megabytes("VmRSS");
}

} // namespace

void Memory() {
    GameDriver game(Save().WithCoins(100'000), ON_SCREEN);
    // A capture reads each picture at the size shown, where a lone frame in the window would make do with a preview.
    game.WrapFrames([frames = 0](const Action& frame) mutable {
        frame();
        if (frames++ % FRAMES_BETWEEN_DRAWINGS == 0)
            Engine::Renderer::Capture();
    });

    Player player(game);
    const TableLevelPack& packs = TableLevelPack::instance();
    int stages = 0;
    double early = 0;
    const auto playPack = [&](int levelID) {
        for (int left = TablePuzzle::instance().GetPuzzelCount(packs.GetLevelPack(levelID)); left > 0; --left) {
            player.PlayNextStage();
            // The driver's records are not the game's memory.
            game.Sounds().clear();
            game.Publisher().calls.clear();
            if (++stages == EARLY_STAGE)
                early = MegabytesAtRest();
        }
    };
    std::ranges::for_each(packs.GetNomalLevelIDs(), playPack);
    for (int row = 0; const int levelID : packs.GetTravelLevelIDs()) {
        player.BuyTravelPack(row++);
        playPack(levelID);
    }

    const double late = MegabytesAtRest();
    Report("resident memory, at its most", Megabytes("VmHWM"), {Target::AtMost, 300, "MB"});
    Report(fmt::format("growth from stage {} to stage {}", EARLY_STAGE, stages), late - early,
           {Target::AtMost, RECORDS_MEGABYTES, "MB"}, fmt::format("from {:.0f} MB to {:.0f} MB", early, late));
}

} // namespace Bench
