/*
 * Tracks the pointer to swap pictures and to pair releases into double clicks. The usual picture
 * is remembered at the start, and the hover picture gives way to it when the pointer leaves, lifts
 * or is not held.
 */
#include "shell/widgets/Button.h"

#include "engine/core/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace {

const Engine::Registration<Button> registration;

constexpr double DOUBLE_CLICK_SECONDS = 0.3;
// So long ago that the next release begins a new pair.
constexpr double NO_FIRST_CLICK = -1;

} // namespace

void Button::setHover() {
    if (auto* sprite = Object().Find<Engine::Sprite>(); sprite && Hoverimg)
        sprite->SetPicture(Hoverimg);
}

// Restores the picture only if the sprite still shows the hover one, so a picture set by other
// code in the meantime survives.
void Button::setNormal() {
    if (auto* sprite = Object().Find<Engine::Sprite>();
        sprite && Normalimg && sprite->GetPicture().Data() == Hoverimg.Data())
        sprite->SetPicture(Normalimg);
}

void Button::DeclareFields(Engine::Fields& fields) {
    fields.Add("Hoverimg", Hoverimg);
}

void Button::OnStarted() {
    if (const auto* sprite = Object().Find<Engine::Sprite>())
        Normalimg = sprite->GetPicture();
}

void Button::OnUpdate() {
    if (!Engine::Input::IsPointerDown())
        setNormal();
}

void Button::OnPointerUp(const Engine::PointerEvent&) {
    setNormal();
    const double now = Engine::Time::Elapsed();
    // Releases at 10.0 and 10.2 make a pair. The reset to -1 means that a third at 10.3 measures
    // 11.3 seconds and begins a new pair.
    if (now - doubleClickStart < DOUBLE_CLICK_SECONDS) {
        doubleClickStart = NO_FIRST_CLICK;
        OnMouseDoubleClick();
    } else {
        doubleClickStart = now;
    }
}

void Button::OnPointerClick() {
    setNormal();
    Engine::Call(OnButtonClick);
}
