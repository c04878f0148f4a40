#pragma once

#include "engine/draw/Widget.h"

#include <optional>

namespace Tarnex {

// Keeps the widgets at and below its object drawn just in front of, or just behind, another widget's panel.
// Fields: target; type (Front, Back); queueOffset (how far from the target's draw queue).
class RenderQueueModifier final : public Engine::Component {
public:
    enum class RenderType { Front, Back };

    void SetTarget(Engine::Handle<Engine::Widget> widget) { target = std::move(widget); }

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnStarted() override;
    void OnPhysicsStep() override { Follow(); }

    void Follow();

    Engine::Handle<Engine::Widget> target;
    RenderType type = RenderType::Front;
    int queueOffset = 1000;
    std::vector<Engine::Handle<Engine::Widget>> renderers;
    std::optional<int> lastQueue;
};

} // namespace Tarnex
