#pragma once

#include "engine/core/Geometry.h"

// The part of the window that shows the game: from 16:9 to 21:9, upright. The rest of the window is letterboxed.
namespace Engine::Screen {

// What the UI is laid out for, in its own units.
inline constexpr int DESIGN_WIDTH = 720;
inline constexpr int DESIGN_HEIGHT = 1280;

// In pixels; the design size until a window says otherwise.
int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}

void SetWindowSize(int width, int height);
// From window pixels (origin top left) to screen pixels (origin at the bottom left of the game's picture), and back.
Vec2 FromWindow(Vec2 point);
Vec2 ToWindow(Vec2 point);

} // namespace Engine::Screen
