#pragma once

#include "engine/draw/Widget.h"
#include "engine/ui/Localization.h"

namespace Engine {

// Text in a box. With a width it wraps; it then shrinks until it fits the width and, if given, the height (with a
// width and no height, it stays on one line unless the text itself breaks). The colour is ink unless given.
// Fields: those of Widget; key or text; font (normal, header); size; align (center, left, right); outline,
// outlineColor.
class Label final : public Widget {
public:
    const std::string& Text() const;
    // Shows this text whatever the language.
    void SetText(std::string value);

    // The key it was last given, even if SetText came later.
    const std::string& Key() const;
    // Shows the key's text, with its placeholders filled in, and follows the language.
    template <class... Arguments>
    void SetKey(std::string_view key, const Arguments&... arguments) {
        SetKeyAndArguments(key, {fmt::format("{}", arguments)...});
    }

    Vec2 Size() const override;
    void Draw(Canvas& canvas) override;
    void DeclareFields(Fields& fields) override;

private:
    void SetKeyAndArguments(std::string_view key, std::vector<std::string> arguments);
};

} // namespace Engine
