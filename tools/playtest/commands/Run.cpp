// playtest run: plays the commands on stdin, one a line.

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "puzzle/time/NtpDateTime.h"
#include "puzzle/time/TimeUtil.h"
#include "tools/playtest/Subcommand.h"
#include "tools/playtest/game/GameDriver.h"

#include <algorithm>
#include <iostream>
#include <list>
#include <thread>

namespace {

using Arguments = std::vector<std::string_view>;

// A week, 604800 seconds, which a float holds exactly.
constexpr float LONGEST_WAIT = 7 * 24 * 3600;

// One row of the command table. PlayLine picks a row by its name and by the number of words in
// parameters; the words themselves serve only the help text.
struct Command {
    std::string_view name;
    // One word for each argument. A name may have several rows, which differ in how many they take.
    std::string_view parameters;
    // A plain function pointer, so a lambda in the table cannot capture anything. PlayLine has
    // matched the number of arguments before the call, which is why the rows index them without a
    // check.
    void (*play)(GameDriver& game, const Arguments& arguments);
};

float Number(std::string_view text) {
    float number = 0;
    Engine::ParseValue(text, number);
    return number;
}

float Duration(std::string_view text) {
    const float seconds = Number(text);
    // Written as a negated range so that NaN is refused too: each comparison with NaN is false,
    // and the negation turns that into an error.
    if (!(seconds >= 0 && seconds <= LONGEST_WAIT))
        throw Engine::Error("{} is not a number of seconds from 0 to {}", text, LONGEST_WAIT);
    return seconds;
}

// Reads two neighbouring arguments, x then y. For "drag 10 20 30 40", first is 0 for the start and
// 2 for the end.
Engine::Vec2 Point(const Arguments& arguments, std::size_t first) {
    return {Number(arguments.at(first)), Number(arguments.at(first + 1))};
}

constexpr std::string_view CLOCK_FORMAT = "yyyy-MM-dd HH:mm:ss";

void PrintState(GameDriver& game, const Arguments&) {
    fmt::print("scene {}, frame {}, {}\n", Engine::Scene::Name(), Engine::Time::FrameCount(),
               Engine::DateTime::Now().ToString(CLOCK_FORMAT));
    // The device's clock above and the trusted clock here are separate readings and may differ;
    // the trusted one is printed only once it has been synchronized.
    if (const NtpDateTime& clock = NtpDateTime::instance(); clock.DateSynchronized())
        fmt::print("clock trusted, from {}: {}\n", clock.GetCurNtpServer(), TimeUtil::Now().ToString(CLOCK_FORMAT));
    else
        fmt::print("clock not trusted\n");
    for (Engine::SceneObject* object : game.Tappable()) {
        const Engine::Vec2 point = game.PointOf(*object);
        fmt::print("tappable {} at {:.0f} {:.0f}\n", object->Path(), point.x, point.y);
    }
    // std::quoted puts a backslash before quotes and backslashes in the text, so a reader can tell
    // where it ends. This goes through std::cout while the lines above use stdio; the two keep
    // their order as long as iostreams stay synchronised with stdio.
    for (const Engine::Label* label : Engine::Scene::FindAll<Engine::Label>())
        std::cout << "text " << label->Object().Path() << ' ' << std::quoted(label->Text()) << '\n';
}

void SetVideo(GameDriver& game, const Arguments& words) {
    using enum ScriptedPublisher::Video;
    // timed says whether the word must be followed by a number of seconds.
    static constexpr struct {
        std::string_view word;
        ScriptedPublisher::Video video;
        bool timed;
    } KINDS[] = {{"plays", Plays, false},        {"fails", Fails, false},       {"never", NeverAnswers, false},
                 {"late", PlaysLate, true},      {"ends-late", EndsLate, true}, {"hangs", Hangs, false},
                 {"untyped", EndsUntyped, false}};
    const auto kind = std::ranges::find(KINDS, words[0], &std::ranges::range_value_t<decltype(KINDS)>::word);
    // Refuses an unknown word, a missing time and a surplus one before the publisher is touched:
    // "late" alone fails, and so does "plays 5", while "late 5" passes.
    if (kind == std::end(KINDS) || (words.size() > 1) != kind->timed)
        throw Engine::Error("a video plays, fails, never (starts), hangs, ends untyped, is late SECONDS or ends-late "
                            "SECONDS");
    game.Publisher().video = kind->video;
    if (words.size() > 1)
        game.Publisher().lateSeconds = Duration(words[1]);
}

// A frame each sixtieth of a second, as on a phone, so that the world outside keeps pace with the game.
void Idle(GameDriver& game, const Arguments& words) {
    // A remainder shorter than a frame still gets a whole one, so 0.01 s runs one frame, and 0
    // runs none. The sleep comes on top of the time that the frame itself takes, so the real time
    // spent is at least what was asked for.
    for (double left = Duration(words[0]); left > 0; left -= Driver::FRAME_SECONDS) {
        std::this_thread::sleep_for(std::chrono::duration<double>(Driver::FRAME_SECONDS));
        game.Step();
    }
}

// The first row with the right name and number of arguments wins. "tap 360 640" has two and taps a
// point; "tap PanelPause/BtnClose" has one and taps an object. "video ends-late 5" lands on the
// "late SECONDS" row, which does no harm because all the video rows call SetVideo, and that reads
// the word itself. Rows of one name and equal length must therefore share a function.
constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", [](GameDriver& game, const Arguments& words) { game.Wait(Duration(words[0])); }},
    {"idle", "SECONDS", Idle},
    {"lid", "SECONDS", [](GameDriver& game, const Arguments& words) { game.Sleep(Duration(words[0])); }},
    {"stall", "SECONDS", [](GameDriver& game, const Arguments& words) { game.Stall(Duration(words[0])); }},
    {"video", "HOW", SetVideo},
    {"video", "late SECONDS", SetVideo},
    {"video", "ends-late SECONDS", SetVideo},
    {"tap", "PATH", [](GameDriver& game, const Arguments& words) { game.Tap(words[0]); }},
    {"tap", "X Y", [](GameDriver& game, const Arguments& words) { game.TapAt(Point(words, 0)); }},
    {"drag", "PATH DX DY",
     [](GameDriver& game, const Arguments& words) {
         // DX and DY are an offset in screen pixels from the point where a tap on the object would
         // land, not a target.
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
    // The list comes from the table itself, so a new row shows up in the help without further
    // work; the notes below it are written by hand.
    for (const Command& command : COMMANDS)
        usage += fmt::format("\n  {} {}", command.name, command.parameters);
    return usage + R"(

  wait runs the frames as fast as it can; idle runs them in real time, for a time server's answer to arrive.
  lid sleeps the computer with the game open: the clocks move on, and no frame runs.
  stall runs no frame for that long, as while a phone's video is in front or a window is minimised; then it runs
  the first frame after, which carries all of it.
  video sets how the videos asked for from now on go. HOW is plays, fails (the publisher reports an error),
  never (it never starts, nor answers), hangs (its card plays, and no end ever comes) or untyped (its card plays,
  and its end does not say which kind of ad it was); late SECONDS plays it after that many seconds, and ends-late
  SECONDS sends its end that many seconds after its card has gone.

Time servers (--time-server, in the order given; each is asked once, for 3 s of real time):
  answers       answers at once, with the game's clock
  silent        never answers
  zero          answers with a timestamp of 0, which the game refuses
  late:SECONDS  answers with the game's clock, that many seconds of real time late
  PORT          one of your own, on 127.0.0.1
Without one, the game's clock stays the device's.)";
}

// Only this machine is asked: a playtest never reaches for the network.
void AddTimeServer(std::list<LoopbackTimeServer>& servers, std::vector<std::string>& addresses,
                   std::string_view which) {
    // Each branch but the port's adds a server to the list, and the last line of the function then
    // takes the address of the newest. A std::list never moves its elements, so servers added
    // earlier stay where they are.
    if (which == "answers")
        servers.emplace_back();
    else if (which == "silent")
        servers.emplace_back(std::nullopt, 0);
    else if (which == "zero")
        servers.emplace_back(0);
    else if (which.starts_with("late:"))
        servers.emplace_back(std::nullopt, 48,
                             std::chrono::milliseconds(std::lround(Duration(which.substr(5)) * 1000)));
    else if (!which.empty() && which.size() <= 5 &&
             std::ranges::all_of(which, [](char c) { return c >= '0' && c <= '9'; })) {
        // A port names a server that somebody else runs, so nothing is added to servers. The
        // return is needed: the line at the end would otherwise add the address of an earlier
        // server, or call back() on an empty list.
        addresses.push_back(fmt::format("127.0.0.1:{}", which));
        return;
    } else
        throw Engine::Error("'{}' is not a time server; playtest run --help lists them", which);
    addresses.push_back(servers.back().Address());
}

void PlayLine(GameDriver& game, std::string_view line) {
    // The words are views into line, so line must stay unchanged until the command has been
    // played.
    const Arguments words = Engine::Words(line, ' ');
    if (words.empty() || words.front().starts_with('#'))
        return;
    const Arguments arguments(words.begin() + 1, words.end());
    // Commands without arguments, such as back, match because their empty parameters split into no
    // words.
    const auto command = std::ranges::find_if(COMMANDS, [&](const Command& row) {
        return row.name == words.front() && Engine::Words(row.parameters, ' ').size() == arguments.size();
    });
    if (command == std::end(COMMANDS))
        throw Engine::Error("'{}' is not a command; playtest run --help lists them", line);
    command->play(game, arguments);
    // Sends the output on after each command, so that a program reading it through a pipe can
    // answer before it writes the next line.
    std::fflush(stdout);
}

void Run(const DriverOptions& options, const std::vector<std::string>& timeServers) {
    // Declared before game, so the servers are destroyed after it and are there for as long as the
    // game may ask them.
    std::list<LoopbackTimeServer> servers;
    std::vector<std::string> addresses;
    for (const std::string& which : timeServers)
        AddTimeServer(servers, addresses, which);
    GameDriver game(Save(), {.driver = options, .timeServers = addresses, .launch = false});
    // One frame runs before the first command is read, so even a state on the first line has a
    // frame behind it.
    game.Step();
    std::string line;
    // number counts blank lines and comments too, so it matches the line in the script. The loop
    // ends with the input, and the first command that fails ends the run.
    for (int number = 1; std::getline(std::cin, line); ++number) {
        try {
            PlayLine(game, line);
        } catch (const std::exception& error) {
            throw Engine::Error("line {}: {}", number, error.what());
        }
    }
    // Called here and not left to the destructor, which could only log an error that comes up
    // while the game stops.
    game.Quit();
}

void Define(CLI::App& flags) {
    // Static, because the parser fills these in and the callback reads them after Define has
    // returned. This is also why the lambdas can use them without a capture.
    static DriverOptions options;
    static std::vector<std::string> timeServers;
    const auto setScreen = [](const std::string& size) { options.screen = Desktop::WindowSize::Parse(size); };
    flags.add_option("--save-dir", options.folder, "Keep the saved game here, not in a temporary folder")
        ->type_name("DIR");
    flags.add_option_function<std::string>("--size", setScreen, "The screen's size in pixels")->type_name("WxH");
    flags
        .add_option("--time-server", timeServers, "A time server on this machine for the game to ask; may be repeated")
        ->type_name("WHICH");
    flags.footer(Usage());
    flags.callback([] { Run(options, timeServers); });
}

const Subcommand subcommand("run", "Play the commands on stdin, one a line", Define);

} // namespace
