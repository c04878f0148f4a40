// playtest monkey: random play, until the game breaks one of its rules.

#include "tools/playtest/game/Monkey.h"
#include "tools/playtest/Subcommand.h"

#include <fmt/format.h>

namespace {

int seed = 1;
int actions = 1000;
std::string saveDir;
bool trace = false;

template <class Type>
std::string Names(std::set<Type> types) {
    // types is a copy, so the caller's set keeps its none entry.
    types.erase(Type::none);
    std::vector<std::string_view> names;
    std::ranges::transform(types, std::back_inserter(names), [](Type type) { return NameOf(type); });
    return fmt::format("{}", fmt::join(names, " "));
}

void Play() {
    Monkey monkey(seed, saveDir);
    for (int action = 1; action <= actions; ++action) {
        // A failure prints the whole trail, then goes on as a new error with the seed and the
        // action's number, counted from 1, which are what a repeat of the run needs.
        try {
            monkey.Act();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", fmt::join(monkey.Trail(), "\n"));
            throw Engine::Error("seed {}, action {}: {}", seed, action, error.what());
        }
        // Printed once Act has returned, so after a crash the last line is the last action that
        // finished.
        if (trace)
            fmt::print(stderr, "{}\n", monkey.Trail().back());
    }
    // This stands outside the try block, so an error while the game stops comes without trail,
    // seed or action number.
    monkey.Game().Quit();
    fmt::print("screens: {}\npopups: {}\n", Names(monkey.ScreensSeen()), Names(monkey.PopupsSeen()));
    fmt::print("seed {}: {} actions clean\n", seed, actions);
}

const Subcommand subcommand("monkey", "Plays at random, and fails when the game breaks a rule", [](CLI::App& command) {
    // The options are bound by reference and filled in by the parser, so their variables must
    // outlive this function.
    command.add_option("--seed", seed, "Decides the saved game, the phone and every action");
    command.add_option("--actions", actions, "How many actions")->check(CLI::PositiveNumber);
    command.add_option("--save-dir", saveDir, "Keep the saved game here, and go on with one that is there");
    command.add_flag("--trace", trace, "Print every action, to find the one before a crash");
    command.callback(Play);
});

} // namespace
