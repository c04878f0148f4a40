#pragma once

#include "engine/core/Geometry.h"

// The part of the window that shows the game: from 16:9 to 21:9, upright. The rest of the window is letterboxed.
namespace Engine::Screen {

// In pixels; 720 by 1280 until a window says otherwise.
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
