/*
 * Sets the camera's orthographic size once, at creation, from the shape of the screen.
 */
#include "foundation/components/CameraFieldOfViewModifier.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Fields.h"

static const Engine::Registration<CameraFieldOfViewModifier> registration;

static constexpr float STANDARD_TALLNESS = 1.77778f;
static constexpr float WORLD_HALF_WIDTH = 2.46f;

void CameraFieldOfViewModifier::OnCreated() {
    const Engine::Vec2 screen = Engine::Screen::Size();
    const float tallness = screen.y / screen.x;
    // A 1000 by 2000 screen has tallness 2 and gets size 4.92; at or below the standard, the
    // camera keeps its own size.
    if (tallness > STANDARD_TALLNESS)
        Object().Get<Engine::Camera>().SetOrthographicSize(tallness * WORLD_HALF_WIDTH);
}
