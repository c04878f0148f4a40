#include "engine/draw/Screen.h"

#include <algorithm>

namespace Engine::Screen {
namespace {

int width = DESIGN_WIDTH;
int height = DESIGN_HEIGHT;
// From the window's top left corner to the game's.
Vec2 margin{0};

} // namespace

int Width() {
    return width;
}

int Height() {
    return height;
}

void SetWindowSize(int windowWidth, int windowHeight) {
    // Both round towards the squatter shape, so that what is laid out for a limit leaves no gap at it.
    width = std::max(std::min(windowWidth, (windowHeight * 9 + 15) / 16), 1);
    height = std::max(std::min(windowHeight, width * 21 / 9), 1);
    margin = {(windowWidth - width) / 2, (windowHeight - height) / 2};
}

Vec2 FromWindow(Vec2 point) {
    return {point.x - margin.x, margin.y + height - point.y};
}

Vec2 ToWindow(Vec2 point) {
    return {point.x + margin.x, margin.y + height - point.y};
}

} // namespace Engine::Screen
