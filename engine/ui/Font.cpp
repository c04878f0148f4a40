/*
 * Loads each font once, on first request, and links it to its replacement, refusing a link that
 * would close a loop.
 */
#include "engine/ui/Font.h"

#include "engine/scene/Fields.h"

#include <map>

namespace Engine {

Font& Font::Get(std::string_view path) {
    static std::map<std::string, Font, std::less<>> fonts;
    if (const auto found = fonts.find(path); found != fonts.end())
        return found->second;

    Font loaded;
    if (!loaded.Load(path))
        throw Error("unknown font {}", path);
    // Stored before the replacement is loaded, so that a loop ends: if A names B and B names A,
    // the inner Get finds A, and A's SetReplacement throws. Map entries do not move, so the links
    // stay valid as fonts are added.
    Font& font = fonts.emplace(path, loaded).first->second;
    if (!font.replacementPath.empty())
        font.SetReplacement(Get(font.replacementPath));
    return font;
}

void Font::SetReplacement(Font& font) {
    for (const Font* link = &font; link; link = link->replacement) {
        if (link == this)
            throw Error("a font cannot stand for itself");
    }
    replacement = &font;
}

void Font::DeclareFields(Fields& fields) {
    fields.Add("family", family);
    fields.Add("weight", weight);
    fields.Add("replacement", replacementPath);
}

} // namespace Engine
