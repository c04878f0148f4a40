#pragma once

#include "engine/draw/Artwork.h"

#include <string>

namespace Engine {

class Font;

enum class TextAlign { center, left, right };

// Everything but the words that decides a text's pixels. Lengths are in the label's units.
struct TextStyle {
    const Font* font = nullptr;
    // Chooses among the regional forms of a character, and where lines may break.
    std::string_view language;
    float size = 0;
    // A side of 0 follows the text.
    Vec2 box{0};
    Vec2 pivot{0.5f};
    TextAlign align = TextAlign::center;
    float outline = 0;
    Color color;
    Color outlineColor;

    bool operator==(const TextStyle&) const = default;
};

// A text set in its box. It is not shaped until someone asks for its measures or its pixels, and its lines break in
// the same places at every scale.
class TextBlock final : public Artwork {
public:
    struct Measures {
        // The style's size, or less if the text had to shrink.
        float fontSize = 0;
        int lineCount = 0;
        Vec2 extent{0};
    };

    // How tall that many lines are: one size for the first, and the line spacing for each further one.
    static float HeightOf(int lineCount, float fontSize, std::string_view language);

    // Does nothing when both are as they were.
    void Set(const std::string& newText, const TextStyle& newStyle);

    const Measures& Measure() const;
    // A rectangle that the pixels are sure to stay within, known without shaping.
    const Rect& Reach() const { return reach; }

    float RasterScale(float shown) const override;
    Raster Rasterize(float scale) const override;

private:
    std::string text;
    TextStyle style;
    Rect reach;
    mutable std::optional<Measures> measures;
};

} // namespace Engine
