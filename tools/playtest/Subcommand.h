#pragma once

#include <CLI/CLI.hpp>

// One of playtest's subcommands. Each has a file in commands/, with a line such as:
//     const Subcommand subcommand("run", "Plays the commands on stdin", Define);
// `define` adds the flags and the callback to the subcommand. A failure is thrown, and reported in one line.
struct Subcommand {
    Subcommand(std::string name, std::string description, void (*define)(CLI::App&)) {
        define(*Program().add_subcommand(std::move(name), std::move(description)));
    }

    static CLI::App& Program() {
        static CLI::App program("Plays Whisker Way without a window.", "playtest");
        return program;
    }
};
