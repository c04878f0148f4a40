/*
 * Turns the texts of scene data into typed values and finds a field by its name. The ParseValue
 * overloads share two helpers: one reads a single number, the other splits a vector into words and
 * hands each to the overload for its axis. A text that does not fit throws an Error that quotes
 * it.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/XmlFile.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

template <class Number, class... Base>
Number ParseNumber(std::string_view text, std::string_view kind, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The whole text must be used up: "12px" stops at the p and throws instead of giving 12. A
    // leading space or plus sign is refused too.
    if (error != std::errc() || end != text.data() + text.size())
        throw Error("\"{}\" is not {}", text, kind);
    return number;
}

// One number stands for every axis; a missing z keeps its value.
template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
    const std::vector<std::string_view> words = Words(text, ' ');
    if (words.empty() || std::ssize(words) > Vector::length())
        throw Error("\"{}\" is not a vector of up to {} numbers", text, Vector::length());
    for (int axis = 0; axis < std::ssize(words); ++axis)
        ParseValue(words[axis], value[axis]);
    if (words.size() == 1)
        value = Vector(value.x);
}

} // namespace

void ParseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false")
        throw Error("\"{}\" is neither true nor false", text);
    value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
    value = ParseNumber<int>(text, "a whole number");
}

void ParseValue(std::string_view text, float& value) {
    value = ParseNumber<float>(text, "a number");
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
    ParseVector(text, value);
}

void ParseValue(std::string_view text, Vec3& value) {
    ParseVector(text, value);
}

void ParseValue(std::string_view text, Color& value) {
    if (!text.starts_with('#')) {
        // The palette is loaded once, by the first colour that does not start with #. A name that
        // it lacks falls through to the check below and throws.
        static const XmlElement palette = XmlElement::Load("Palette");
        if (const std::string* named = palette.Find(text))
            text = *named;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        throw Error("\"{}\" is not a colour", text);
    // Each channel is two hexadecimal digits. "#FF8000" has 7 characters, so channel(7) lies past
    // the end and gives 255, while "#FF800040" gives 64 there.
    const auto channel = [text](std::size_t at) {
        return at < text.size() ? ParseNumber<int>(text.substr(at, 2), "a colour's channel", 16) : 255;
    };
    value = Color::FromBytes(channel(1), channel(3), channel(5), channel(7));
}

Field* Fields::Find(std::string_view name) const {
    // With two fields of the same name, the one added first is found.
    const auto found = std::ranges::find(list, name, &Field::Name);
    return found == list.end() ? nullptr : found->get();
}

int IndexOfName(std::string_view text, const std::vector<std::string_view>& names) {
    const auto found = std::ranges::find(names, text);
    // `names` must not be empty, since the message quotes its first entry.
    if (found == names.end())
        throw Error("\"{}\" is not a choice such as \"{}\"", text, names.at(0));
    return static_cast<int>(found - names.begin());
}

} // namespace Engine
