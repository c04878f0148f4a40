#pragma once

#include "engine/draw/Picture.h"
#include "engine/input/PointerListener.h"
#include "engine/scene/Component.h"

// A button for an object with a sprite and a collider: it swaps its picture under the pointer, and tells clicks and
// double clicks. A double click is also two clicks.
class Button final : public Engine::Component, public Engine::PointerListener {
public:
    using ButtonClick = Action;

    ButtonClick OnButtonClick;
    ButtonClick OnDoubleClick;

    void setHover();
    void setNormal();
    void OnMouseDoubleClick() { Engine::Call(OnDoubleClick); }

    void DeclareFields(Engine::Fields& fields) override;

private:
    void OnStarted() override;
    void OnUpdate() override;
    void OnPointerEnter() override { setHover(); }
    void OnPointerLeave() override { setNormal(); }
    void OnPointerDown(const Engine::PointerEvent&) override { setHover(); }
    void OnPointerUp(const Engine::PointerEvent&) override;
    void OnPointerClick() override;

    double doubleClickStart = 0;
    Engine::Picture Hoverimg;
    Engine::Picture Normalimg;
};
