#include "desktop/Window.h"

#include "desktop/Identity.h"
#include "desktop/SystemCard.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/host/Application.h"
#include "engine/host/DebugConsole.h"
#include "engine/input/Input.h"
#include "engine/sound/Sound.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <thread>

namespace Desktop {
namespace {

using namespace Engine;

// What is left of the display's height is room for the title bar.
constexpr float SHARE_OF_DISPLAY = 0.9f;

// Left to itself, SDL would settle for a driver that shows nothing, and the game would run unseen.
const char* DisplayDrivers() {
    const bool x11 = SDL_getenv("DISPLAY") != nullptr;
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    return x11 && wayland ? "x11,wayland" : wayland ? "wayland" : "x11";
}

WindowSize SizeThatFits() {
    const WindowSize phone;
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return phone;
    const int height = static_cast<int>(display.h * SHARE_OF_DISPLAY) / 16 * 16;
    return {height * phone.width / phone.height, height};
}

SDL_Window* CreateHidden(WindowSize size) {
    SDL_Window* window =
        SDL_CreateWindow(APPLICATION_NAME, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw Error("cannot open a window: {}", SDL_GetError());
    return window;
}

void SetIcon(SDL_Window* window) {
    if (SDL_Surface* icon = IMG_Load(Resources::PathOf("Ui/app_icon.png").c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace

Window::Video::Video() {
    // The user's own SDL_VIDEODRIVER still holds over this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    SDL_SetHint(SDL_HINT_APP_NAME, APPLICATION_NAME);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A block dragged out of the window must still be let go of.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The first finger on a touch screen arrives as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("there is no display to open a window on ({})", SDL_GetError());
    // An input method would otherwise swallow keys; nothing in the game is typed.
    if (Application::IsReleaseBuild())
        SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(std::optional<WindowSize> size)
    : window(CreateHidden(size.value_or(SizeThatFits())), SDL_DestroyWindow) {
    Renderer::Attach(window.get());
    SDL_SetWindowMinimumSize(window.get(), WindowSize::SMALLEST_SIDE, WindowSize::SMALLEST_SIDE);
    SetIcon(window.get());
    SDL_ShowWindow(window.get());
    Sound::OpenDevice();
}

Window::~Window() {
    Sound::CloseDevice();
    DebugConsole::Shutdown();
    Renderer::Shutdown();
}

void Window::Run() {
    Clock::time_point lastFrame = Clock::now();
    nextFrame = lastFrame;
    for (TakeEvents(); !Application::IsQuitting(); TakeEvents()) {
        FollowSize();
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        Application::RunFrame(elapsed.count(), [this] { Draw(); });
        FollowPacing();
        SleepUntilNextFrame();
    }
}

void Window::TakeEvents() {
    // In the background we sleep here, until an event brings the game back or ends it.
    SDL_Event event;
    while (Application::IsPaused() && !Application::IsQuitting() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))
        OnEvent(event);
}

void Window::OnEvent(const SDL_Event& event) {
    if (DebugConsole::TakeEvent(event))
        return;
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        OnWindowEvent(event.window.event);
        break;
    case SDL_MOUSEMOTION:
        MovePointer(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            MovePointer(event.button.x, event.button.y);
            SetPointerDown(event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        Input::FeedWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat)
            OnKey(event.key.keysym.sym);
        break;
    }
}

void Window::OnWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        SetPointerDown(false);
        SDL_EnableScreenSaver();
        Application::SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        Application::SetPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Some desktops bring a window back without saying that it was restored.
        Application::SetPaused(false);
        Application::SetFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        SetPointerDown(false);
        Application::SetFocus(false);
        break;
    }
}

void Window::OnKey(int key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (!SystemCard::TakeBackKey())
            Input::FeedKey(Input::Key::Back);
    } else if (!Application::IsReleaseBuild() && (key == SDLK_q || key == SDLK_9)) {
        Input::FeedKey(key == SDLK_q ? Input::Key::Q : Input::Key::Digit9);
    }
}

void Window::SetPointerDown(bool down) {
    if (std::exchange(pointerDown, down) != down)
        down ? Input::FeedPointerDown(pointer) : Input::FeedPointerUp(pointer);
}

void Window::MovePointer(int x, int y) {
    pointer = Screen::FromWindow(Vec2(x, y) * pixelsPerPoint);
    Input::FeedPointerMove(pointer);
}

void Window::FollowSize() {
    WindowSize points;
    WindowSize pixels;
    SDL_GetWindowSize(window.get(), &points.width, &points.height);
    SDL_GetWindowSizeInPixels(window.get(), &pixels.width, &pixels.height);
    pixelsPerPoint = static_cast<float>(pixels.height) / static_cast<float>(points.height);
    Screen::SetWindowSize(pixels.width, pixels.height);
}

void Window::FollowPacing() {
    const Application::Pacing& pacing = Application::GetPacing();
    if (std::exchange(verticalSync, pacing.verticalSync) != pacing.verticalSync)
        SDL_RenderSetVSync(SDL_GetRenderer(window.get()), verticalSync);
    pacing.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Draw() {
    Renderer::BuildFrame();
    Renderer::DrawFrame();
    DebugConsole::Draw(window.get());
    Renderer::Present();
    if (!std::exchange(hasDrawn, true))
        Log::Info(FIRST_FRAME_LINE);
}

void Window::SleepUntilNextFrame() {
    const Clock::duration period =
        Clock::duration(std::chrono::seconds(1)) / std::max(Application::GetPacing().targetFrameRate, 1);
    // Each deadline follows from the last, so oversleeping does not add up. After a slow frame we do not catch up.
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

} // namespace Desktop
