#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "puzzle/board/Block.h"

// Knows where each theme keeps the templates of its obstacles.
class BlockThemeInfos final : public Engine::Component {
public:
    // There is nothing to prepare: a template's path follows from the theme's name.
    void Init() {}

    // The theme "t1_park" has its short horizontal block at "Block/Theme_1/t1_park_H2".
    Engine::Template GetBlockTemplate(std::string_view theme, BlockOrientation::Orientation orientation,
                                      Tarnex::BlockType blockType, int length) const;
};
