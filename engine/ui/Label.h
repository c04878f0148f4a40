#pragma once

#include "engine/draw/Widget.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextBlock.h"

#include <functional>

namespace Engine {

// Text in a box. With a width it wraps; it then shrinks until it fits the width and, if given, the height (with a
// width and no height, it stays on one line unless the text itself breaks). The colour is ink unless given.
// Fields: those of Widget; key or text; font (normal, header); size; align (center, left, right); outline,
// outlineColor.
class Label final : public Widget {
public:
    Label();

    const std::string& Text() const;
    // Shows this text whatever the language.
    void SetText(std::string value);
    // Shows the text that `write` makes, and has it made again after a change of language: for a text that is not in
    // the tables but is still written differently in each language, such as a number.
    void SetTextFrom(std::function<std::string()> write);

    // The key it was last given, even if SetText came later.
    const std::string& Key() const;
    // Shows the key's text, with its placeholders filled in, and follows the language.
    template <class... Arguments>
    void SetKey(std::string_view newKey, const Arguments&... values) {
        SetKeyAndArguments(newKey, {fmt::format("{}", values)...});
    }

    // These shape the text, which nothing else does until it is drawn. The font size is `size`, or what it shrank to.
    float FittedFontSize() const;
    int LineCount() const;
    Vec2 TextSize() const;

    // Without a width, this shapes the text too.
    Vec2 Size() const override;
    bool TakesRoom() const override { return width > 0; }
    void Draw(Canvas& canvas) override;
    void DeclareFields(Fields& fields) override;

private:
    enum class FontRole { normal, header };

    void SetKeyAndArguments(std::string_view newKey, std::vector<std::string> newArguments);
    // Brought up to date with the text, the language, the font and the fields.
    const TextBlock& Block() const;

    TextKey key;
    std::vector<std::string> arguments;
    std::string text;
    // Tells an empty text that hides the key's from one that was never given.
    bool textIsSet = false;
    // Makes the text in place of the key, into `translation`.
    std::function<std::string()> writer;

    FontRole role = FontRole::normal;
    float size = 30;
    TextAlign align = TextAlign::center;
    float outline = 0;
    Color outlineColor;

    mutable std::string translation;
    mutable std::string translatedInto;
    std::shared_ptr<TextBlock> block = std::make_shared<TextBlock>();
};

} // namespace Engine
