#pragma once

#include <string_view>

namespace Tarnex {

// The five screens. In scene data, a screen's object is named after its type.
enum class SceneType { none = -1, title, SelectLevel, SelectStage, Game, DailyPuzzle };

std::string_view NameOf(SceneType type);

} // namespace Tarnex

using Tarnex::SceneType;
