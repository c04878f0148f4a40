// playtest tour: a picture of every screen and popup.
#include "tools/playtest/tour/Tour.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "tools/playtest/Isolated.h"
#include "tools/playtest/Subcommand.h"

#include <algorithm>

namespace {

// Compared with the size after fitting, so a label with a large font that was shrunk to fit its
// box can fall below it. Exactly 20 passes.
constexpr float SMALLEST_TEXT = 20;
constexpr int RUNS_AT_ONCE = 4;

std::string folder;
std::string language = "zh-cn";
std::string size = "720x1280";
// Names or types of stops; empty means all of them.
std::vector<std::string> only;

// Only prints what it finds: a small text does not make the tour fail.
void ReportSmallTexts(const TourStop& stop) {
    for (const Engine::Label* label : Engine::Scene::FindAll<Engine::Label>()) {
        if (!label->Text().empty() && label->FittedFontSize() < SMALLEST_TEXT)
            fmt::print("{}: \"{}\" is only {:.0f} units high in {}\n", stop.name, label->Text(),
                       label->FittedFontSize(), label->Object().Path());
    }
}

// Takes the stop by value, because it writes the screen size into the options. That must happen
// before the game is built, as the Driver sets the window's size in its constructor.
void Visit(TourStop stop) {
    stop.options.driver.screen = Desktop::WindowSize::Parse(size);
    GameDriver game(stop.save.InLanguage(language), stop.options);
    Engine::Call(stop.arrange, game);
    // The wait lets the screen settle before the picture, and the label sizes are read from the
    // same settled state.
    game.Wait(stop.settlingSeconds);
    game.Shot(fmt::format("{}/{}.png", folder, stop.name));
    ReportSmallTexts(stop);
}

bool IsWanted(const TourStop& stop) {
    return only.empty() || std::ranges::count(only, stop.name) > 0 || std::ranges::count(only, stop.Type()) > 0;
}

void Tour() {
    // Checked once here, before any job starts, so a wrong code gives one error and not one for
    // each stop.
    if (std::ranges::count(Engine::Localization::Languages(), language) == 0)
        throw Engine::Error("unknown language \"{}\"", language);
    std::vector<IsolatedJob> jobs;
    for (const TourStop& stop : TourStops::All()) {
        // The job keeps a reference to the stop, so the list from TourStops::All must live until
        // RunIsolated returns. Each job builds its own GameDriver, and a process can have just
        // one, hence the isolated runs.
        if (IsWanted(stop))
            jobs.push_back({stop.name, [&stop] { Visit(stop); }});
    }
    // Reached when --only matches nothing; a wrong name next to a right one is passed over in
    // silence.
    if (jobs.empty())
        throw Engine::Error("the tour has no such stop");
    RunIsolated(jobs, RUNS_AT_ONCE);
    fmt::print("{} pictures in {}\n", jobs.size(), folder);
}

const Subcommand subcommand("tour", "Takes a picture of every screen and popup", [](CLI::App& command) {
    command.add_option("--out", folder, "The folder for the pictures")->required();
    command.add_option("--language", language, "The language's code")->capture_default_str();
    command.add_option("--size", size, "The screen, as WxH")->capture_default_str();
    command.add_option("--only", only, "Just these stops, with commas between")->delimiter(',');
    command.callback(Tour);
});

} // namespace
