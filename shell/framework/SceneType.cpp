/*
 * Turns a screen type into its name, testing for none before the table lookup.
 */
#include "shell/framework/SceneType.h"

#include "foundation/text/EnumName.h"

std::string_view Tarnex::NameOf(SceneType type) {
    static constexpr auto NAMES = EnumNames<SceneType::DailyPuzzle>();
    return type == SceneType::none ? "none" : NAMES.at(static_cast<std::size_t>(type));
}
