#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Keeps its object's distance from an edge as the screen grows taller than 16:9, for which scene data is laid out.
// Fields: edge (top, bottom, both: the object stays, and its widget, collider and panel clip grow by the extra height).
class Anchor final : public Component {
public:
    void DeclareFields(Fields& fields) override;
};

} // namespace Engine
