// Resident memory over the whole game, with software OpenGL, whose textures count as the process's own.

#include "puzzle/database/TablePuzzle.h"
#include "puzzle/tables/TableLevelPack.h"
#include "tools/playtest/bench/Bench.h"
#include "tools/playtest/game/Player.h"

#include <fstream>

namespace Bench {
namespace {

constexpr int EARLY_STAGE = 100;
constexpr int FRAMES_BETWEEN_DRAWINGS = 600;

// `field` is one of the kernel's: VmRSS for now, VmHWM for the most so far.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw Engine::Error("the system does not tell {}", field);
}

} // namespace

void Memory() {
    GameDriver game(Save().WithCoins(100'000), ON_SCREEN);
    game.WrapFrames([frames = 0](const Action& frame) mutable {
        frame();
        if (frames++ % FRAMES_BETWEEN_DRAWINGS == 0)
            Draw();
    });

    Player player(game);
    const TableLevelPack& packs = TableLevelPack::instance();
    int stages = 0;
    double early = 0;
    const auto playPack = [&](int levelID) {
        for (int left = TablePuzzle::instance().GetPuzzelCount(packs.GetLevelPack(levelID)); left > 0; --left) {
            player.PlayNextStage();
            if (++stages == EARLY_STAGE)
                early = Megabytes("VmRSS");
        }
    };
    std::ranges::for_each(packs.GetNomalLevelIDs(), playPack);
    for (int row = 0; const int levelID : packs.GetTravelLevelIDs()) {
        player.BuyTravelPack(row++);
        playPack(levelID);
    }

    const double late = Megabytes("VmRSS");
    Report("resident memory, at its most", Megabytes("VmHWM"), {Target::AtMost, 300, "MB"});
    Report(fmt::format("growth from stage {} to stage {}", EARLY_STAGE, stages), late - early,
           {Target::AtMost, 0, "MB"}, fmt::format("from {:.0f} MB to {:.0f} MB", early, late));
}

} // namespace Bench
