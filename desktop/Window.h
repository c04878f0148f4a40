#pragma once

#include "desktop/WindowSize.h"
#include "engine/core/Geometry.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

struct SDL_Window;
union SDL_Event;

namespace Desktop {

// The game's window, and the loop that runs it. The mouse or a finger is the touch, Esc the back key, and minimising
// sends the game to the background.
class Window {
public:
    // Goes to the log once there is something to see.
    static constexpr std::string_view FIRST_FRAME_LINE = "Drew the first frame";

    // Without a size, it is a phone's shape and fits the display. Throws Error when there is no display.
    explicit Window(std::optional<WindowSize> size);
    ~Window();

    // Runs frames until the game quits or the window is closed.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    // SDL's video, which has to outlive the window.
    struct Video {
        Video();
        ~Video();
    };

    void TakeEvents();
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(int kind);
    void OnKey(int key);
    void SetPointerDown(bool down);
    void MovePointer(int x, int y);

    void FollowSize();
    void FollowPacing();
    void Draw();
    void SleepUntilNextFrame();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    // More than 1 on a high-density display, where the mouse counts in coarser units than the picture.
    float pixelsPerPoint = 1;
    Engine::Vec2 pointer{0};
    bool pointerDown = false;
    bool verticalSync = false;
    bool hasDrawn = false;
    Clock::time_point nextFrame;
};

} // namespace Desktop
