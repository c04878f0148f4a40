/*
 * Passes a touch on to the subscribed listeners: the start in the frame of the press, then drag
 * start, hold, drag end and up. The object picked at the press stays in a handle until the
 * release, and each call reads that handle afresh.
 */
#include "engine/input/Gestures.h"

#include "engine/draw/Camera.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerRouter.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<GestureListener*> listeners;
Handle<SceneObject> picked;

void Tell(void (GestureListener::*method)(SceneObject*)) {
    // Walks a copy, since a listener may subscribe or unsubscribe during its call; the check
    // against the real list skips one that has left meanwhile.
    for (GestureListener* listener : std::vector(listeners)) {
        if (std::ranges::count(listeners, listener) > 0)
            (listener->*method)(picked.Get());
    }
}

} // namespace

void Gestures::Subscribe(GestureListener& listener) {
    Unsubscribe(listener);
    listeners.push_back(&listener);
}

void Gestures::Unsubscribe(GestureListener& listener) {
    std::erase(listeners, &listener);
}

void RouteGestures(const PointerFrame& pointer) {
    if (listeners.empty())
        return;
    if (pointer.wentDown) {
        const BoxCollider* hit = BoxCollider::Pick(Camera::Main(), pointer.position);
        picked = hit ? &hit->Object() : nullptr;
        Tell(&GestureListener::OnTouchStart);
        return;
    }
    if (pointer.dragBegan)
        Tell(&GestureListener::OnDragStart);
    if (pointer.isDown || pointer.wentUp)
        Tell(&GestureListener::OnTouchHold);
    if (pointer.wentUp) {
        if (pointer.isDragging)
            Tell(&GestureListener::OnDragEnd);
        Tell(&GestureListener::OnTouchUp);
        picked = nullptr;
    }
}

} // namespace Engine
