#include "foundation/components/RenderQueueModifier.h"

#include "engine/scene/Fields.h"

namespace Tarnex {

static const Engine::Registration<RenderQueueModifier> registration;

void RenderQueueModifier::DeclareFields(Engine::Fields& fields) {
    fields.Add("target", target);
    fields.AddEnum("type", type, {"Front", "Back"});
    fields.Add("queueOffset", queueOffset);
}

void RenderQueueModifier::OnStarted() {
    const std::vector<Engine::Widget*> widgets = Object().FindAllBelow<Engine::Widget>();
    renderers.assign(widgets.begin(), widgets.end());
    // Not every frame has a physics step, and the first must not be drawn in the wrong order.
    Follow();
}

void RenderQueueModifier::Follow() {
    if (!target || !target->IsLive())
        return;
    const int queue = target->DrawQueue() + (type == RenderType::Front ? queueOffset : -queueOffset);
    if (std::exchange(lastQueue, queue) == queue)
        return;
    for (const auto& renderer : renderers) {
        if (renderer && renderer != target)
            renderer->queueShift += queue - renderer->DrawQueue();
    }
}

} // namespace Tarnex
