/*
 * Builds a template's path from the theme's name alone.
 */
#include "play/board/BlockThemeInfos.h"

#include "engine/scene/Fields.h"

static const Engine::Registration<BlockThemeInfos> registration;

Engine::Template BlockThemeInfos::GetBlockTemplate(std::string_view theme, BlockOrientation::Orientation orientation,
                                                   Tarnex::BlockType /*blockType*/, int length) const {
    // "t1_park" gives "t1", whose first letter is dropped below. A name without an underscore is
    // its own prefix.
    const std::string_view prefix = theme.substr(0, theme.find('_'));
    if (prefix.empty())
        throw Engine::Error("\"{}\" is not the name of a block theme", theme);
    const char axis = orientation == BlockOrientation::Horizontal ? 'H' : 'V';
    // Any length but 2 gets the block of 3.
    return Engine::Template(fmt::format("Block/Theme_{}/{}_{}{}", prefix.substr(1), theme, axis, length == 2 ? 2 : 3));
}
