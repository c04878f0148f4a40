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

    void DeclareFields(Fields& fields) override;
};

} // namespace Engine
