/*
 * Polls the pointer every frame: a press picks a collider, and touchTarget holds it until the
 * pointer lifts.
 */
#include "play/touch/ColliderTouchChecker.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

static const Engine::Registration<ColliderTouchChecker> registration;

bool ColliderTouchChecker::CheckTouch() {
    return Engine::Input::IsPointerDown();
}

Engine::Vec2 ColliderTouchChecker::GetTouchPos() {
    return Engine::Input::PointerPosition();
}

void ColliderTouchChecker::OnUpdate() {
    if (!CheckTouch()) {
        touchTarget = nullptr;
        return;
    }
    // The held collider goes on getting positions after the finger slides off it, because no new
    // pick is made.
    if (touchTarget) {
        onTouchDown.Call(touchTarget.Get(), GetTouchPos());
        return;
    }
    Target* hit = Target::Pick(Engine::Camera::Ui(), GetTouchPos());
    // The pick repeats while nothing is held, so a finger pressed elsewhere can slide onto a
    // listener.
    if (onTouchStart.Has(hit) || onTouchDown.Has(hit)) {
        touchTarget = hit;
        onTouchStart.Call(hit, GetTouchPos());
    }
}
