/*
 * Cuts text by characters and turns text from data into numbers, vectors and colours. Left and
 * Right share the character bounds, so they never split a UTF-8 character. The number functions
 * all go through Parse, the array forms after Split. Both forms of ToVector3 share one cache,
 * keyed by the text.
 */
#include "foundation/text/StringExtension.h"

#include "engine/scene/Fields.h"
#include "foundation/collections/LRUCache.h"
#include "foundation/collections/ListUtil.h"

#include <map>

namespace Tarnex::StringExtension {
namespace {

using Engine::Vec3;

LRUCache<std::string, Vec3>& Vector3Lookup() {
    static LRUCache<std::string, Vec3> cache(100);
    return cache;
}

// Where each character begins, and then where the text ends.
std::vector<std::size_t> CharacterBounds(std::string_view text) {
    // Holds one entry more than there are characters: "aé" gives 0, 1, 3, and empty text gives
    // just 0.
    std::vector<std::size_t> bounds;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
        const bool continuesCharacter = (text[i] & 0xC0) == 0x80;
        if (!continuesCharacter)
            bounds.push_back(i);
    }
    bounds.push_back(text.size());
    return bounds;
}

// A negative length counts by its size, and one too long stops at the whole text. The 64-bit
// parameter lets even the lowest int be negated.
std::size_t CharactersKept(const std::vector<std::size_t>& bounds, std::int64_t length) {
    return std::min<std::size_t>(std::abs(length), bounds.size() - 1);
}

// Surrounding blanks are trimmed first. An Engine::Error is not caught here; ToColor does that for
// itself.
template <class Value>
Value Parse(std::string_view text) {
    Value value{};
    Engine::ParseValue(Engine::Trim(text), value);
    return value;
}

std::string ToLongColorForm(std::string_view color) {
    static const std::map<std::string_view, std::string_view> HTML_NAMES = {
        {"aqua", "#00ffff"},   {"black", "#000000"}, {"blue", "#0000ff"},   {"fuchsia", "#ff00ff"},
        {"gray", "#808080"},   {"green", "#008000"}, {"lime", "#00ff00"},   {"maroon", "#800000"},
        {"navy", "#000080"},   {"olive", "#808000"}, {"purple", "#800080"}, {"red", "#ff0000"},
        {"silver", "#c0c0c0"}, {"teal", "#008080"},  {"white", "#ffffff"},  {"yellow", "#ffff00"},
    };
    if (const auto named = HTML_NAMES.find(color); named != HTML_NAMES.end())
        return std::string(named->second);
    // Only the short forms go on: "#f80" becomes "#ff8800", and a fourth digit is doubled too.
    if (!color.starts_with('#') || color.size() > std::string_view("#rgba").size())
        return std::string(color);
    std::string doubled = "#";
    for (const char digit : color.substr(1))
        doubled.append(2, digit);
    return doubled;
}

} // namespace

std::string Left(std::string_view str, int length) {
    const auto bounds = CharacterBounds(str);
    return std::string(str.substr(0, bounds[CharactersKept(bounds, length)]));
}

// Counts the bounds from the end, where entry 0 is the end of the text, so length 0 gives an empty
// string.
std::string Right(std::string_view str, int length) {
    const auto bounds = CharacterBounds(str);
    return std::string(str.substr(bounds.rbegin()[CharactersKept(bounds, length)]));
}

// Removes the start once: "aab" without "a" is "ab".
std::string EnsureNotStartWith(std::string_view str, std::string_view start) {
    return std::string(str.substr(str.starts_with(start) ? start.size() : 0));
}

// Keeps empty pieces: "a,,b" gives three, and empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

int ToInt(std::string_view str) {
    return Parse<int>(str);
}

float ToFloat(std::string_view str) {
    return Parse<float>(str);
}

std::vector<float> ToFloatArray(std::string_view str) {
    return ListUtil::Select(Split(str, ','), ToFloat);
}

// Without a comma each character is a number of its own: "120" gives 1, 2, 0, but "12,0" gives 12,
// 0.
std::vector<int> ToIntArray(std::string_view str) {
    if (const auto parts = Split(str, ','); parts.size() > 1)
        return ListUtil::Select(parts, ToInt);
    return ListUtil::Select(str, [](char digit) { return ToInt({&digit, 1}); });
}

Vec3 ToVector3(const std::string& str) {
    if (str == "0")
        return Vec3(0);
    // A lone 1, 2 or 3 is short for quarter turns about y: "2" gives (0, 180, 0).
    if ((str == "1" || str == "2" || str == "3") && !Vector3Lookup().Has(str))
        return {0, ToInt(str) * 90, 0};
    return ToVector3(str, Vec3(0));
}

Vec3 ToVector3(const std::string& str, Vec3 defaultValue) {
    if (str.empty())
        return defaultValue;
    if (Vector3Lookup().Has(str))
        return Vector3Lookup().Get(str);

    const auto parts = Split(str, ',');
    Vec3 vector = defaultValue;
    // A missing or empty part keeps the default: "1,,3" over (7, 8, 9) gives (1, 8, 3). Parts
    // after the third are ignored.
    for (int axis = 0; axis < Vec3::length() && axis < std::ssize(parts); ++axis) {
        if (!parts[axis].empty())
            vector[axis] = ToFloat(parts[axis]);
    }
    return Vector3Lookup().Add(str, vector);
}

// Accepts the names and short forms above; text that fails to parse with an Engine::Error gives
// four zeros instead.
Engine::Color ToColor(std::string_view color) {
    try {
        return Parse<Engine::Color>(ToLongColorForm(color));
    } catch (const Engine::Error&) {
        return {0, 0, 0, 0};
    }
}

} // namespace Tarnex::StringExtension
