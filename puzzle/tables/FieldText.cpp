/*
 * Turns the text of a single field into a value, with one shared template for the numbers, and
 * builds the '|' lists on top of that.
 */
#include "puzzle/tables/FieldText.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace FieldText {
namespace {

template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
    text = Engine::Trim(text);
    // from_chars takes no plus sign, so "+5" loses its own. "+-5" keeps it and fails, rather than
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" is refused, though value already holds 12 by then. A
    // number too large for the type is refused as well.
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool Read(std::string_view text, int& value) {
    return ReadNumber(text, value);
}

bool Read(std::string_view text, std::int64_t& value) {
    return ReadNumber(text, value);
}

bool Read(std::string_view text, float& value) {
    return ReadNumber(text, value);
}

bool Read(std::string_view text, double& value) {
    return ReadNumber(text, value);
}

bool Read(std::string_view text, bool& value) {
    const auto spells = [&](std::string_view word) {
        return std::ranges::equal(Engine::Trim(text), word, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    value = spells("true");
    return value || spells("false");
}

bool Read(std::string_view text, std::string& value) {
    value = text;
    return true;
}

std::optional<std::vector<int>> ToInts(std::string_view text) {
    std::vector<int> values;
    for (const std::string& piece : Split(text, '|')) {
        // The piece is read straight into the element just added.
        if (!Read(piece, values.emplace_back()))
            return std::nullopt;
    }
    return values;
}

} // namespace FieldText
