#pragma once

#include "engine/draw/Image.h"

#include <span>

struct SDL_Window;

namespace Engine {
class Camera;
}

// Turns the scene into pixels.
namespace Engine::Renderer {

// Draws into `window` from now on, until Shutdown. Without this, the first picture asked for opens a hidden window.
void Attach(SDL_Window* window);
void Shutdown();

// Gathers, sorts and lays out what the on-screen cameras see; this is the frame's own work, and needs no window.
void BuildFrame();
// Draws the frame last built. More may be drawn over it before Present.
void DrawFrame();
void Present();

// What the on-screen cameras see now, at the screen's size.
Image Capture();
// The same for any cameras and size; what they leave uncovered is transparent.
Image Capture(std::span<Camera* const> cameras, int width, int height);

// Forgets the pixels of pictures and texts that nothing has drawn lately.
void ReleaseUnused();

struct Statistics {
    std::size_t textureBytes = 0;
    // How often a picture or a text has been turned into pixels.
    std::int64_t rasterCount = 0;
};
Statistics GetStatistics();

} // namespace Engine::Renderer
