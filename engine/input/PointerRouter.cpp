/*
 * Turns pointer frames into calls on the listeners of scene components. Route brings the hovered
 * object up to date first, and wheel, press, drag and release then work from it. Between frames,
 * handles remember what is hovered, what is pressed and which drag listener holds the pointer.
 */
#include "engine/input/PointerRouter.h"

#include "engine/input/BoxCollider.h"

namespace Engine {
namespace {

template <class Listener, class... Parameters, class... Arguments>
void Tell(Component* component, void (Listener::*method)(Parameters...), const Arguments&... arguments) {
    // Liveness is asked at each call, because an earlier listener may have switched this component
    // off. A null component casts to null and is passed over.
    if (auto* listener = dynamic_cast<Listener*>(component); listener && component->IsLive())
        (listener->*method)(arguments...);
}

template <class Method, class... Arguments>
void TellAll(Handle<SceneObject> object, Method method, const Arguments&... arguments) {
    if (!object)
        return;
    for (Component* component : object->FindAll<Component>())
        Tell(component, method, arguments...);
}

Component* NearestDragListener(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsLive() && dynamic_cast<DragListener*>(component.get()))
                return component.get();
        }
    }
    return nullptr;
}

} // namespace

void PointerRouter::Route(const PointerFrame& pointer) {
    const bool moved = pointer.delta != Vec2(0);
    // Without news there is no pick, so hover stays as it was even if colliders move beneath a
    // still pointer.
    if (!moved && !pointer.wentDown && !pointer.wentUp && pointer.wheel == 0)
        return;

    const PointerEvent event{pointer.position, pointer.delta};
    const BoxCollider* hit = BoxCollider::Pick(pointer.position);
    Hover(hit ? &hit->Object() : nullptr);

    if (pointer.wheel != 0)
        Tell(NearestDragListener(hovered.Get()), &DragListener::OnWheel, pointer.wheel);
    if (pointer.wentDown)
        Press(event);
    if (pointer.isDragging && dragged) {
        // A drag ends the press without a click. This runs in every dragging frame, but pressed is
        // null after the first, so OnPointerUp is not repeated.
        Release(event, false);
        if (moved)
            Tell(dragged.Get(), &DragListener::OnDrag, event);
    }
    if (pointer.wentUp) {
        Tell(std::exchange(dragged, nullptr).Get(), &DragListener::OnDragEnd);
        Release(event, true);
    }
}

void PointerRouter::Hover(SceneObject* object) {
    if (hovered == object)
        return;
    TellAll(std::exchange(hovered, object), &PointerListener::OnPointerLeave);
    TellAll(hovered, &PointerListener::OnPointerEnter);
}

void PointerRouter::Press(const PointerEvent& event) {
    pressed = hovered;
    dragged = NearestDragListener(pressed.Get());
    Tell(dragged.Get(), &DragListener::OnGrab);
    TellAll(pressed, &PointerListener::OnPointerDown, event);
}

void PointerRouter::Release(const PointerEvent& event, bool mayClick) {
    const Handle<SceneObject> object = std::exchange(pressed, nullptr);
    TellAll(object, &PointerListener::OnPointerUp, event);
    // After a drag the object is null here; should nothing be hovered either, the two are equal,
    // and TellAll still calls nobody.
    if (mayClick && object == hovered)
        TellAll(object, &PointerListener::OnPointerClick);
}

} // namespace Engine
