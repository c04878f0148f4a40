#include "engine/ui/TextBlock.h"

#include "engine/core/WorkTimer.h"
#include "engine/ui/Font.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

// Text is shaped at this one size, unhinted, and its outlines are scaled.
constexpr float SHAPING_SIZE = 64;
// In font sizes, from the middle of a line down to its baseline. This centres capitals, figures and ideographs alike,
// which the fonts' own ascents and descents do not.
constexpr float BASELINE_DROP = 0.36f;
constexpr float LINE_SPACING = 1.24f;
// Thai stacks marks above and below its letters.
constexpr float THAI_LINE_SPACING = 1.42f;
constexpr float LEAST_SHRINK = 0.1f;
constexpr int SHRINK_STEPS = 8;
constexpr float LONGEST_RASTER_SIDE = 4096;

template <auto Free>
struct Freeing {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Cairo = Owned<cairo_t, cairo_destroy>;

float LineSpacing(std::string_view language) {
    return language == "th" ? THAI_LINE_SPACING : LINE_SPACING;
}

PangoContext* SharedContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options.get());
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

// Korean may break between any two syllables, and Thai between any two words its dictionary knows. Both read far better
// broken only at their spaces, which in Thai stand between phrases. A run of plain ASCII, such as a path, still breaks
// where it may.
void KeepWordsWhole(PangoAttrList& attributes, std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (std::ranges::any_of(word, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(false);
            whole->start_index = start;
            whole->end_index = end;
            pango_attr_list_insert(&attributes, whole);
        }
        start = end + 1;
    }
}

// Chinese and Japanese set the ellipsis full width in the middle of the line; the Latin face that comes first in a
// family list draws it small on the baseline, which looks lost after ideographs.
bool CentresTheEllipsis(gunichar letter) {
    const GUnicodeScript script = g_unichar_get_script(letter);
    return script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA ||
           script == G_UNICODE_SCRIPT_KATAKANA || script == G_UNICODE_SCRIPT_BOPOMOFO;
}

// A character of some script, not a space, figure or mark that any script may use.
bool IsLetter(gunichar character) {
    const GUnicodeScript script = g_unichar_get_script(character);
    return script != G_UNICODE_SCRIPT_COMMON && script != G_UNICODE_SCRIPT_INHERITED &&
           script != G_UNICODE_SCRIPT_UNKNOWN;
}

// The nearest letter before that byte, else after it; a text without letters takes the first of its language's
// sample text.
gunichar LetterBeside(std::string_view text, std::size_t at, PangoLanguage* language) {
    for (const char* before = text.data() + at; before > text.data();) {
        before = g_utf8_prev_char(before);
        if (IsLetter(g_utf8_get_char(before)))
            return g_utf8_get_char(before);
    }
    for (const char* after = text.data() + at; after < text.data() + text.size(); after = g_utf8_next_char(after)) {
        if (IsLetter(g_utf8_get_char(after)))
            return g_utf8_get_char(after);
    }
    for (const char* sample = pango_language_get_sample_string(language); *sample; sample = g_utf8_next_char(sample)) {
        if (IsLetter(g_utf8_get_char(sample)))
            return g_utf8_get_char(sample);
    }
    return 0;
}

// An ellipsis among Chinese or Japanese letters takes the face that draws them.
void SetEllipsesIn(PangoAttrList& attributes, std::string_view text, const PangoFontDescription& font,
                   PangoLanguage* language) {
    constexpr std::string_view ELLIPSIS = "\u2026";
    Owned<PangoFontset, g_object_unref> faces;
    for (std::size_t at = text.find(ELLIPSIS); at != std::string_view::npos; at = text.find(ELLIPSIS, at + 1)) {
        const gunichar letter = LetterBeside(text, at, language);
        if (!CentresTheEllipsis(letter))
            continue;
        if (!faces) {
            PangoContext* context = SharedContext();
            faces.reset(pango_font_map_load_fontset(pango_context_get_font_map(context), context, &font, language));
            if (!faces)
                return;
        }
        const Owned<PangoFont, g_object_unref> face(pango_fontset_get_font(faces.get(), letter));
        const Owned<PangoFontDescription, pango_font_description_free> described(pango_font_describe(face.get()));
        PangoAttribute* family = pango_attr_family_new(pango_font_description_get_family(described.get()));
        family->start_index = at;
        family->end_index = at + ELLIPSIS.size();
        pango_attr_list_insert(&attributes, family);
    }
}

// A text in Pango's hands, broken into lines for one font size at a time.
class Lines {
public:
    Lines(const std::string& text, const TextStyle& style) : style(style), layout(pango_layout_new(SharedContext())) {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), style.font->Family().c_str());
        pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.font->Weight()));
        pango_font_description_set_absolute_size(font.get(), SHAPING_SIZE * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());

        const Owned<char, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
        pango_layout_set_text(layout.get(), valid.get(), -1);

        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        const std::string language(style.language);
        PangoLanguage* const pangoLanguage = pango_language_from_string(language.c_str());
        pango_attr_list_insert(attributes.get(), pango_attr_language_new(pangoLanguage));
        if (language == "ko" || language == "th")
            KeepWordsWhole(*attributes, valid.get());
        SetEllipsesIn(*attributes, valid.get(), *font, pangoLanguage);
        pango_layout_set_attributes(layout.get(), attributes.get());
    }

    TextBlock::Measures BreakFor(float size) {
        fontSize = size;
        if (style.box.x > 0 && style.box.y > 0) {
            const float room = std::max(style.box.x - 2 * Outline(), 0.0f);
            pango_layout_set_width(layout.get(), static_cast<int>(room / UnitsPerPangoUnit()));
        }
        const int count = pango_layout_get_line_count(layout.get());
        float width = 0;
        for (int line = 0; line < count; ++line)
            width = std::max(width, WidthOf(line));
        return {size, count, {width, TextBlock::HeightOf(count, size, style.language)}};
    }

    // The outlines of the glyphs, in shaping pixels from the label's origin, with y pointing down.
    void Trace(cairo_t& cairo, const TextBlock::Measures& measures) const {
        const Vec2 box(style.box.x > 0 ? style.box.x : measures.extent.x,
                       style.box.y > 0 ? style.box.y : measures.extent.y);
        const float share = style.align == TextAlign::left ? 0 : style.align == TextAlign::right ? 1 : 0.5f;
        const float firstMiddle = (0.5f - style.pivot.y) * box.y + (measures.extent.y - fontSize) / 2;
        for (int line = 0; line < measures.lineCount; ++line) {
            const float x = -style.pivot.x * box.x + (box.x - WidthOf(line)) * share + Outline();
            const float y = firstMiddle - (line * LineSpacing(style.language) + BASELINE_DROP) * fontSize;
            cairo_move_to(&cairo, x * SHAPING_SIZE / fontSize, -y * SHAPING_SIZE / fontSize);
            pango_cairo_layout_line_path(&cairo, pango_layout_get_line_readonly(layout.get(), line));
        }
    }

    // It shrinks with the text.
    float Outline() const { return style.outline * fontSize / style.size; }

private:
    float UnitsPerPangoUnit() const { return fontSize / (SHAPING_SIZE * PANGO_SCALE); }

    float WidthOf(int line) const {
        PangoRectangle logical;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout.get(), line), nullptr, &logical);
        return logical.width * UnitsPerPangoUnit() + 2 * Outline();
    }

    const TextStyle& style;
    Owned<PangoLayout, g_object_unref> layout;
    float fontSize = 0;
};

// The measures at the largest size, up to the style's, at which the text fits its box.
TextBlock::Measures Fit(Lines& lines, const TextStyle& style) {
    const auto overflow = [&](const TextBlock::Measures& measures) {
        const auto along = [&](int axis) { return style.box[axis] > 0 ? measures.extent[axis] / style.box[axis] : 0; };
        return std::max(along(0), along(1));
    };
    constexpr float FITS = 1.0001f;

    const TextBlock::Measures full = lines.BreakFor(style.size);
    if (overflow(full) <= FITS)
        return full;
    // Shrinking as it stands always fits; where it can wrap anew, a larger size may fit too.
    float fitting = style.size * std::max(1 / overflow(full), LEAST_SHRINK);
    float tooLarge = style.size;
    for (int step = 0; step < SHRINK_STEPS && style.box.x > 0 && style.box.y > 0; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (overflow(lines.BreakFor(size)) <= FITS ? fitting : tooLarge) = size;
    }
    return lines.BreakFor(fitting);
}

void SetSource(cairo_t& cairo, Color color) {
    cairo_set_source_rgba(&cairo, color.r, color.g, color.b, color.a);
}

// Cairo's pixels are premultiplied already, but packed as ARGB with the top row first.
Image ToImage(cairo_surface_t& surface) {
    cairo_surface_flush(&surface);
    Image image(cairo_image_surface_get_width(&surface), cairo_image_surface_get_height(&surface));
    const unsigned char* row = cairo_image_surface_get_data(&surface);
    for (int y = image.Height() - 1; y >= 0; --y, row += cairo_image_surface_get_stride(&surface)) {
        std::uint8_t* out = image.Row(y);
        for (int x = 0; x < image.Width(); ++x) {
            std::uint32_t packed = 0;
            std::memcpy(&packed, row + x * sizeof packed, sizeof packed);
            for (const int shift : {16, 8, 0, 24})
                *out++ = packed >> shift;
        }
    }
    return image;
}

} // namespace

float TextBlock::HeightOf(int lineCount, float fontSize, std::string_view language) {
    return (1 + (lineCount - 1) * LineSpacing(language)) * fontSize;
}

void TextBlock::Set(const std::string& newText, const TextStyle& newStyle) {
    if (newText == text && newStyle == style)
        return;
    text = newText;
    style = newStyle;
    measures.reset();
    Revise();

    // No character is wider than one size for each of its bytes, nor reaches half a size beyond its line.
    const int lineCount = 1 + static_cast<int>(std::ranges::count(text, '\n'));
    const Vec2 box(style.box.x > 0 ? style.box.x : text.size() * style.size,
                   style.box.y > 0 ? style.box.y : HeightOf(lineCount, style.size, style.language));
    const float margin = style.size / 2 + style.outline;
    reach = {-style.pivot * box - margin, (1.0f - style.pivot) * box + margin};
}

const TextBlock::Measures& TextBlock::Measure() const {
    if (!measures) {
        const WorkTimer timer(Work::shapingText);
        Lines lines(text, style);
        measures = style.size > 0 ? Fit(lines, style) : Measures{};
    }
    return *measures;
}

float TextBlock::RasterScale(float shown) const {
    const Vec2 extent = Measure().extent + style.size;
    return std::min(shown, LONGEST_RASTER_SIDE / std::max(extent.x, extent.y));
}

Raster TextBlock::Rasterize(float scale) const {
    const float fontSize = Measure().fontSize;
    if (fontSize <= 0)
        return {};
    const WorkTimer timer(Work::drawingText);
    std::optional<Lines> lines;
    TextBlock::Measures broken;
    {
        const WorkTimer shaping(Work::shapingText);
        lines.emplace(text, style);
        broken = lines->BreakFor(fontSize);
    }
    // Unbounded, because Cairo leaves out the glyphs that lie outside a surface.
    const Surface scratch(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Cairo tracer(cairo_create(scratch.get()));
    lines->Trace(*tracer, broken);
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(tracer.get()));

    glm::dvec2 inkMin;
    glm::dvec2 inkMax;
    cairo_path_extents(tracer.get(), &inkMin.x, &inkMin.y, &inkMax.x, &inkMax.y);
    if (inkMin == inkMax)
        return {};
    // Whole pixels from the label's origin, with a transparent one all round to keep a filtered edge smooth.
    const float zoom = scale * fontSize / SHAPING_SIZE;
    const float margin = lines->Outline() * scale + 1;
    const Vec2 topLeft = glm::floor(Vec2(inkMin) * zoom - margin);
    const Vec2 bottomRight = glm::ceil(Vec2(inkMax) * zoom + margin);
    const glm::ivec2 size = bottomRight - topLeft;

    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y));
    const Cairo cairo(cairo_create(surface.get()));
    cairo_translate(cairo.get(), -topLeft.x, -topLeft.y);
    cairo_scale(cairo.get(), zoom, zoom);
    cairo_append_path(cairo.get(), path.get());
    if (style.outline > 0) {
        SetSource(*cairo, style.outlineColor);
        cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cairo.get(), 2 * lines->Outline() * scale / zoom);
        cairo_stroke_preserve(cairo.get());
    }
    SetSource(*cairo, style.color);
    cairo_fill(cairo.get());
    return {ToImage(*surface), {Vec2(topLeft.x, -bottomRight.y) / scale, Vec2(bottomRight.x, -topLeft.y) / scale}};
}

} // namespace Engine
