#pragma once

#include "engine/scene/Asset.h"

#include <string>

namespace Engine {

// A typeface, found on the system by family name. A reference font has no family of its own and stands for its
// replacement; labels follow a new replacement at once.
// Fields: family (names with commas between, tried in order), weight, replacement (a font's path).
class Font final : public Asset {
public:
    // The one font of that resource path. Throws Error when there is none.
    static Font& Get(std::string_view path);

    void SetReplacement(Font& font);
    // The font at the end of the chain of replacements.
    const Font& Resolved() const { return replacement ? replacement->Resolved() : *this; }

    const std::string& Family() const { return family; }
    // 400 is regular and 700 bold.
    int Weight() const { return weight; }

    void DeclareFields(Fields& fields) override;

private:
    std::string family;
    int weight = 700;
    std::string replacementPath;
    const Font* replacement = nullptr;
};

} // namespace Engine
