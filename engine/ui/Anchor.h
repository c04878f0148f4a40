#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Keeps its object's distance from an edge as the screen grows taller than 16:9, for which scene data is laid out.
// Fields: edge (top, bottom, both: the object stays, and its widget, collider and panel clip grow by the extra height).
class Anchor final : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    enum class Edge { top, bottom, both };

    void OnCreated() override { Follow(); }
    void OnActivated() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

    void Follow();

    Edge edge = Edge::top;
    // The extra height that the object's pose allows for already. It is a field so that a copy knows.
    float absorbed = 0;
};

} // namespace Engine
