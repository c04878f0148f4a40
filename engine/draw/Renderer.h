#pragma once

#include "engine/draw/Image.h"

struct SDL_Window;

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

// Forgets the pixels of pictures and texts that nothing has drawn lately.
void ReleaseUnused();

} // namespace Engine::Renderer
