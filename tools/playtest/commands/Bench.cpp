// playtest bench: how fast and how small the game is, by the real clock, each figure beside its target.

#include "tools/playtest/bench/Bench.h"

#include "tools/playtest/Isolated.h"
#include "tools/playtest/Subcommand.h"

#include <algorithm>
#include <thread>

namespace {

// Parts may share a name, and --only then picks all of them: "work" runs three. This list and
// `only` have to stay above `subcommand`, which reads the names while it is being initialised.
const std::vector<IsolatedJob> PARTS{
    {"launch", Bench::FirstFrame},     {"load", Bench::FreshSceneLoad}, {"load", Bench::FinishedSceneLoad},
    {"hints", Bench::Hints},           {"work", Bench::StageWork},      {"work", Bench::StageListWork},
    {"work", Bench::DecorationWork},   {"layout", Bench::StageLayouts}, {"rates", Bench::FrameRates},
    {"hitches", Bench::FirstShowings}, {"memory", Bench::Memory},
};

// Filled from the command line before Measure runs. Empty means every part.
std::vector<std::string> only;

// Keeps the first use of each name, in order, so the eleven parts give eight names.
std::vector<std::string> PartNames() {
    std::vector<std::string> names;
    for (const IsolatedJob& part : PARTS) {
        if (std::ranges::count(names, part.name) == 0)
            names.push_back(part.name);
    }
    return names;
}

void Measure() {
    // The targets are for a computer with no graphics card.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{} x {} with software OpenGL; {} cores, under a load of {:.1f}\n", Bench::SCREEN.width,
               Bench::SCREEN.height, std::thread::hardware_concurrency(), load);

    std::vector<IsolatedJob> wanted = PARTS;
    if (!only.empty())
        std::erase_if(wanted, [](const IsolatedJob& part) { return std::ranges::count(only, part.name) == 0; });
    // One at a time, so that the parts do not slow each other down and spoil the figures.
    RunIsolated(wanted, 1);
}

const Subcommand subcommand("bench", "Measures the game's speed and memory", [](CLI::App& command) {
    command.add_option("--only", only, "Just these parts, with commas between")
        ->delimiter(',')
        ->check(CLI::IsMember(PartNames()));
    command.callback(Measure);
});

} // namespace
