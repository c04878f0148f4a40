// playtest run: plays the commands on stdin, one a line.

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "tools/playtest/Subcommand.h"
#include "tools/playtest/game/GameDriver.h"

#include <algorithm>
#include <iostream>

namespace {

using Arguments = std::vector<std::string_view>;

constexpr float LONGEST_WAIT = 7 * 24 * 3600;

struct Command {
    std::string_view name;
    // One word for each argument. A name may have several rows, which differ in how many they take.
    std::string_view parameters;
    void (*play)(GameDriver& game, const Arguments& arguments);
};

float Number(std::string_view text) {
    float number = 0;
    Engine::ParseValue(text, number);
    return number;
}

float Duration(std::string_view text) {
    const float seconds = Number(text);
    if (!(seconds >= 0 && seconds <= LONGEST_WAIT))
        throw Engine::Error("{} is not a number of seconds from 0 to {}", text, LONGEST_WAIT);
    return seconds;
}

Engine::Vec2 Point(const Arguments& arguments, std::size_t first) {
    return {Number(arguments.at(first)), Number(arguments.at(first + 1))};
}

void PrintState(GameDriver& game, const Arguments&) {
    fmt::print("scene {}, frame {}, {}\n", Engine::Scene::Name(), Engine::Time::FrameCount(),
               Engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"));
    for (Engine::SceneObject* object : game.Tappable()) {
        const Engine::Vec2 point = game.PointOf(*object);
        fmt::print("tappable {} at {:.0f} {:.0f}\n", object->Path(), point.x, point.y);
    }
    for (const Engine::Label* label : Engine::Scene::FindAll<Engine::Label>())
        std::cout << "text " << label->Object().Path() << ' ' << std::quoted(label->Text()) << '\n';
}

constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", [](GameDriver& game, const Arguments& words) { game.Wait(Duration(words[0])); }},
    {"tap", "PATH", [](GameDriver& game, const Arguments& words) { game.Tap(words[0]); }},
    {"tap", "X Y", [](GameDriver& game, const Arguments& words) { game.TapAt(Point(words, 0)); }},
    {"drag", "PATH DX DY",
     [](GameDriver& game, const Arguments& words) {
         const Engine::Vec2 from = game.PointOf(words[0]);
         game.Drag(from, from + Point(words, 1));
     }},
    {"drag", "X Y TO_X TO_Y",
     [](GameDriver& game, const Arguments& words) { game.Drag(Point(words, 0), Point(words, 2)); }},
    {"back", "", [](GameDriver& game, const Arguments&) { game.Back(); }},
    {"solve", "", [](GameDriver& game, const Arguments&) { game.SolveStage(); }},
    {"shot", "FILE", [](GameDriver& game, const Arguments& words) { game.Shot(std::string(words[0])); }},
    {"state", "", PrintState},
};

std::string Usage() {
    std::string usage = "Commands (points are pixels from the bottom left; a line that starts with # is a comment):";
    for (const Command& command : COMMANDS)
        usage += fmt::format("\n  {} {}", command.name, command.parameters);
    return usage;
}

void PlayLine(GameDriver& game, std::string_view line) {
    const Arguments words = Engine::Words(line, ' ');
    if (words.empty() || words.front().starts_with('#'))
        return;
    const Arguments arguments(words.begin() + 1, words.end());
    const auto command = std::ranges::find_if(COMMANDS, [&](const Command& row) {
        return row.name == words.front() && Engine::Words(row.parameters, ' ').size() == arguments.size();
    });
    if (command == std::end(COMMANDS))
        throw Engine::Error("'{}' is not a command; playtest run --help lists them", line);
    command->play(game, arguments);
    std::fflush(stdout);
}

void Run(const DriverOptions& options) {
    GameDriver game(Save(), {.driver = options, .launch = false});
    game.Step();
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        try {
            PlayLine(game, line);
        } catch (const std::exception& error) {
            throw Engine::Error("line {}: {}", number, error.what());
        }
    }
    game.Quit();
}

void Define(CLI::App& flags) {
    static DriverOptions options;
    const auto setScreen = [](const std::string& size) { options.screen = Desktop::WindowSize::Parse(size); };
    flags.add_option("--save-dir", options.folder, "Keep the saved game here, not in a temporary folder")
        ->type_name("DIR");
    flags.add_option_function<std::string>("--size", setScreen, "The screen's size in pixels")->type_name("WxH");
    flags.footer(Usage());
    flags.callback([] { Run(options); });
}

const Subcommand subcommand("run", "Play the commands on stdin, one a line", Define);

} // namespace
