// puzzlegen makes the game's puzzle database, proves that one is sound, and solves boards.
// data/puzzles_cat.db is the output of `puzzlegen generate --seed 1`.

#include "tools/puzzlegen/Checker.h"
#include "tools/puzzlegen/Database.h"
#include "tools/puzzlegen/Generator.h"
#include "tools/puzzlegen/SolveLines.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <filesystem>
#include <iostream>
#include <thread>

namespace {

using namespace PuzzleGen;

int Cores() {
    // The library may report 0 when it cannot tell the number of cores, and ParallelFor with no
    // threads would return without doing any work.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void CheckFile(const std::string& path) {
    const std::vector<PuzzleRecord> records = ReadDatabase(path);
    std::vector<std::string> problems = CheckPuzzles(records, Cores());
    // The collection as a whole is examined only when the single puzzles passed.
    if (problems.empty())
        problems = CheckCollection(records);

    for (const std::string& problem : problems)
        std::cout << problem << '\n';
    // The problems go to standard output; this summary travels as an exception to main, which
    // prints it to standard error and returns a failure code.
    if (!problems.empty())
        throw std::runtime_error(fmt::format("{} is not sound (problems: {})", path, problems.size()));
    std::cout << DescribeCollection(records) << records.size() << " puzzles, all sound\n";
}

void GenerateFile(const std::string& path, std::uint32_t seed) {
    // Better to hear of a mistyped folder now than after the minutes of work.
    const auto folder = std::filesystem::absolute(path).parent_path();
    // The path was made absolute first because a bare file name has an empty parent, which would
    // not count as a folder.
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("there is no folder " + folder.string());

    const std::vector<Order> orders = Curriculum();
    const auto records = Generate(orders, seed, Cores(), [&](int made) {
        // The carriage return rewrites the same line, and without a newline the text needs an
        // explicit flush. Generate calls this on its calling thread, so no lock is needed.
        std::cout << fmt::format("\rMade {} of {} puzzles", made, orders.size()) << std::flush;
    });
    std::cout << '\n';
    WriteDatabase(path, records);
    // Reads the file back, so the check covers what was stored and not the records in memory. The
    // new file stays in place even when the check fails.
    CheckFile(path);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Makes, checks and solves the puzzles of Whisker Way.", "puzzlegen");
    app.require_subcommand(1);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("puzzlegen: {} (see --help)\n", error.what());
    });

    std::uint32_t seed = 0;
    // Shared by two subcommands, which works because exactly one subcommand is accepted per run.
    std::string path;

    CLI::App* generate = app.add_subcommand("generate", "Make a whole puzzle database; takes some minutes");
    generate->add_option("--seed", seed, "The same seed gives the same puzzles")->required();
    generate->add_option("--out", path, "The database to write")->required();
    generate->callback([&] { GenerateFile(path, seed); });

    CLI::App* check = app.add_subcommand("check", "Prove that a database holds what the game counts on");
    check->add_option("database", path, "The database to read")->required();
    check->callback([&] { CheckFile(path); });

    CLI::App* solve = app.add_subcommand("solve", "Solve each line of map text on standard input");
    solve->footer("A map lists its blocks as column,row,orientation,type,length: 0,2,1,1,2 3,0,0,0,3\n"
                  "Each answer is <moves> <microseconds> <block>:<new column or row> ..., or -1 <microseconds>.");
    solve->callback([] { SolveLines(std::cin, std::cout); });

    try {
        // The chosen subcommand's callback runs inside this call, so errors from the work itself
        // also surface here. ParseError has to be caught first, being a std::exception too; a
        // request for help also arrives as one, and exit then prints the help and returns 0.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "puzzlegen: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
