/*
 * Decides what text to show, keeps its translation, and passes text and style to a TextBlock for
 * measuring and drawing. The text comes from a writer, from a text given directly or from a key,
 * in that order, and each setter clears what would outrank it. A translation is made again once
 * the language differs from the one it was made for. Measuring and drawing go through Block, which
 * brings the TextBlock up to date first.
 */
#include "engine/ui/Label.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Font.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

const Registration<Label> registration;

Color Ink() {
    static const Color ink = [] {
        Color color;
        ParseValue("ink", color);
        return color;
    }();
    return ink;
}

std::string Translate(const std::string& key, const std::vector<std::string>& arguments) {
    const std::string& pattern = Localization::Get(key);
    // Without arguments the pattern is not formatted, so braces in it show as they are.
    if (arguments.empty())
        return pattern;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments)
        store.push_back(argument);
    try {
        // The arguments are strings by now and can be placed in any order: "{1} of {0}" with 10
        // and 3 gives "3 of 10".
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& error) {
        throw Error("the text {} in {}: {}", key, Localization::Language(), error.what());
    }
}

} // namespace

Label::Label() : outlineColor(Ink()) {
    color = Ink();
}

const std::string& Label::Text() const {
    if (writer) {
        if (translatedInto != Localization::Language()) {
            translation = writer();
            translatedInto = Localization::Language();
        }
        return translation;
    }
    // An empty text hides the key only if SetText gave it; a field left empty does not.
    if (textIsSet || !text.empty() || key.key.empty())
        return text;
    if (translatedInto != Localization::Language()) {
        translation = Translate(key.key, arguments);
        translatedInto = Localization::Language();
    }
    return translation;
}

void Label::SetText(std::string value) {
    writer = nullptr;
    text = std::move(value);
    textIsSet = true;
}

void Label::SetTextFrom(std::function<std::string()> write) {
    // Called before anything changes, so the label stays as it was if `write` throws.
    translation = write();
    translatedInto = Localization::Language();
    writer = std::move(write);
    text.clear();
    textIsSet = false;
}

const std::string& Label::Key() const {
    return key.key;
}

float Label::FittedFontSize() const {
    return Block().Measure().fontSize;
}

int Label::LineCount() const {
    return Block().Measure().lineCount;
}

Vec2 Label::TextSize() const {
    return Block().Measure().extent;
}

Vec2 Label::Size() const {
    // Counts the breaks in the text itself, not wrapped lines, and uses the size before shrinking:
    // one break gives the height of two lines.
    const int lineCount = 1 + static_cast<int>(std::ranges::count(Text(), '\n'));
    return {width > 0 ? width : TextSize().x,
            height > 0 ? height : TextBlock::HeightOf(lineCount, size, Localization::Language())};
}

void Label::Draw(Canvas& canvas) {
    if (Text().empty() || size <= 0)
        return;
    // Has to come before the drawing, since Block updates the `block` that is then drawn.
    const Rect reach = Block().Reach();
    canvas.DrawArtwork(block, reach, outline > 0 ? Color{.a = color.a} : color);
}

void Label::DeclareFields(Fields& fields) {
    Widget::DeclareFields(fields);
    fields.Add("key", key);
    fields.Add("text", text);
    fields.AddEnum("font", role, {"normal", "header"});
    fields.Add("size", size);
    fields.AddEnum("align", align, {"center", "left", "right"});
    fields.Add("outline", outline);
    fields.Add("outlineColor", outlineColor);
}

void Label::SetKeyAndArguments(std::string_view newKey, std::vector<std::string> newArguments) {
    std::string name(newKey);
    // Translated at once, so a pattern that does not fit its arguments throws here, before the
    // label has changed.
    translation = name.empty() ? "" : Translate(name, newArguments);
    translatedInto = Localization::Language();
    key.key = std::move(name);
    arguments = std::move(newArguments);
    writer = nullptr;
    text.clear();
    textIsSet = false;
}

const TextBlock& Label::Block() const {
    // The two fonts are looked up once, but Resolved is asked at each call, so a new replacement
    // is picked up.
    static const Font& normal = Font::Get("Fonts/FontRef_Normal");
    static const Font& header = Font::Get("Fonts/FontRef_Header");

    // Plain text is made white and tinted, so that a change of colour costs nothing. With an outline there are two
    // colours, and only the opacity can be left to the tint.
    const Color fill = outline > 0 ? Color{color.r, color.g, color.b} : Color{};
    const Font& font = role == FontRole::header ? header : normal;
    block->Set(
        Text(),
        {&font.Resolved(), Localization::Language(), size, {width, height}, pivot, align, outline, fill, outlineColor});
    return *block;
}

} // namespace Engine
