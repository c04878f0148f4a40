/*
 * Splits the text of a stack trace into frames and can write them out again in a short form.
 * ParseStackTrace picks a pattern by the first line and runs Parse on each line with it;
 * ParseFrameString does the same for one line with a pattern of the caller's.
 */
#include "foundation/device/DeviceUtil.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <regex>

namespace Tarnex::DeviceUtil {
namespace {

constexpr std::string_view FILENAME_UNKNOWN = "<filename unknown>";

// Group numbers in the header's patterns; 0 would be the whole match. The pattern without file
// information has only the first two, and the others then read as unmatched.
enum Group { CLASS = 1, METHOD, FILE_NAME, LINE };

std::regex Compile(std::string_view pattern) {
    return {pattern.begin(), pattern.end()};
}

bool MatchesOnce(const std::regex& regex, const std::string& line) {
    // Counts matches that do not overlap; a line with none or with several rejects the pattern.
    return std::distance(std::sregex_iterator(line.begin(), line.end(), regex), std::sregex_iterator()) == 1;
}

std::optional<StackFrame> Parse(const std::regex& regex, const std::string& line) {
    std::smatch match;
    if (!std::regex_search(line, match, regex) || !match[CLASS].matched || !match[METHOD].matched)
        return std::nullopt;
    const bool fileIsUnknown = match.str(FILE_NAME) == FILENAME_UNKNOWN;
    // "Game.Coin.Add (int) in /src/Coin.cs:42" gives class "Game.Coin", method "Add", file
    // "Coin.cs" and line "42". Without the part after the bracket, the file is "Game.Coin" and the
    // line "0".
    return StackFrame{
        {"class", match.str(CLASS)},
        {"method", match.str(METHOD)},
        {"file", match.str(match[FILE_NAME].matched && !fileIsUnknown ? FILE_NAME : CLASS)},
        {"line", match[LINE].matched && !fileIsUnknown ? match.str(LINE) : "0"},
    };
}

} // namespace

std::optional<StackFrame> ParseFrameString(std::string_view regex, const std::string& frame) {
    return Parse(Compile(regex), frame);
}

std::vector<StackFrame> ParseStackTrace(std::string_view stackTrace) {
    const std::string firstLine(stackTrace.substr(0, stackTrace.find('\n')));
    std::vector<StackFrame> frames;
    // The stricter pattern goes first: lines with file information fit the looser one too, which
    // would lose file and line.
    for (const std::string_view pattern : {FrameRegexWithFileInfo, FrameRegexWithoutFileInfo}) {
        const std::regex regex = Compile(pattern);
        if (!MatchesOnce(regex, firstLine))
            continue;
        for (const std::string_view line : Engine::Words(stackTrace, '\n')) {
            if (auto frame = Parse(regex, std::string(line)))
                frames.push_back(std::move(*frame));
        }
        break;
    }
    return frames;
}

std::string ParseStackTraceToString(std::string_view stackTrace) {
    std::string text;
    // The reference is not const because operator[] of a map needs a mutable one.
    for (StackFrame& frame : ParseStackTrace(stackTrace))
        text += fmt::format("<{}, L{}> {}:: {}\n", frame["file"], frame["line"], frame["class"], frame["method"]);
    return text;
}

} // namespace Tarnex::DeviceUtil
