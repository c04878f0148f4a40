/*
 * Runs the one subcommand that the command line names and turns its outcome into the exit code.
 */
#include "tools/playtest/Subcommand.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    CLI::App& program = Subcommand::Program();
    program.require_subcommand(1);
    try {
        program.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // CLI11 throws this for requests such as help. It is a std::exception too, so it must be
        // caught first.
        return program.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
