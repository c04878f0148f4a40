/*
 * Lays a console over the game's window, with one tab of registered options and one of recent log
 * lines. Init starts the gathering of lines, and until then ShowOptions leaves the console hidden.
 * Draw sets up the GUI in the first frame that shows it, lays out the window and runs the chosen
 * action once that frame is finished. Log lines are shared between threads under a mutex; the
 * options and flags have no lock and belong to a single thread.
 */
#include "engine/host/DebugConsole.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine::DebugConsole {
namespace {

constexpr std::size_t MAX_LINES = 500;
constexpr float FONT_PIXELS = 16;

// Lays out one option, and returns what the player has just asked of it, if anything.
using Option = std::function<Action()>;

struct Line {
    Log::Type type;
    std::string text;
};

// Dear ImGui on the game's window, made when the console first opens.
class Gui {
public:
    // Borrows the renderer that the window already has; SDL_GetRenderer does not make one.
    explicit Gui(SDL_Window* window) : renderer(SDL_GetRenderer(window)) {
        ImGui::CreateContext();
        // Null keeps ImGui from writing its window settings to a file.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetStyle().FramePadding = {8, 6};
        ImGui_ImplSDL2_InitForSDLRenderer(window);
        UploadFont();
    }
    // The backend goes before the context that it works on. The font belongs to the borrowed
    // renderer, which must therefore still exist.
    ~Gui() {
        SDL_DestroyTexture(font);
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    void BeginFrame() {
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
    }

    void EndFrame() {
        ImGui::Render();
        const ImDrawData& data = *ImGui::GetDrawData();
        SDL_RenderSetViewport(renderer, nullptr);
        // ImGui lays out in window units and the renderer draws in pixels: on a screen with two
        // pixels to a unit, both scales are 2.
        SDL_RenderSetScale(renderer, data.FramebufferScale.x, data.FramebufferScale.y);
        for (int i = 0; i < data.CmdListsCount; ++i) {
            for (const ImDrawCmd& command : data.CmdLists[i]->CmdBuffer)
                DrawCommand(*data.CmdLists[i], command);
        }
        // The renderer is shared with the game, so neither the last clip nor the scale may linger.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderSetScale(renderer, 1, 1);
    }

private:
    void UploadFont() {
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        ImFontConfig config;
        config.SizePixels = FONT_PIXELS;
        atlas.AddFontDefault(&config);

        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
        font = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        // The pixels belong to the atlas and are copied here. A row takes 4 bytes for each pixel.
        SDL_UpdateTexture(font, nullptr, pixels, width * 4);
        SDL_SetTextureBlendMode(font, SDL_BLENDMODE_BLEND);
    }

    void DrawCommand(const ImDrawList& list, const ImDrawCmd& command) {
        const ImVec4& edges = command.ClipRect;
        // ImGui gives two corners and SDL wants a corner and a size: edges of 10, 20, 110, 70
        // become a clip of 100 x 50 at 10, 20.
        const SDL_Rect clip{static_cast<int>(edges.x), static_cast<int>(edges.y), static_cast<int>(edges.z - edges.x),
                            static_cast<int>(edges.w - edges.y)};
        if (command.ElemCount == 0 || SDL_RectEmpty(&clip))
            return;
        SDL_RenderSetClipRect(renderer, &clip);
        // Position, colour and texture coordinates lie interleaved in each vertex, so all three
        // pointers start in the first one and advance by its whole size. A command with elements
        // has vertices, so the early return above also covers an empty buffer.
        const ImDrawVert& first = list.VtxBuffer[0];
        constexpr int STRIDE = sizeof(ImDrawVert);
        SDL_RenderGeometryRaw(renderer, font, &first.pos.x, STRIDE, reinterpret_cast<const SDL_Color*>(&first.col),
                              STRIDE, &first.uv.x, STRIDE, list.VtxBuffer.Size, list.IdxBuffer.Data + command.IdxOffset,
                              static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
    }

    SDL_Renderer* renderer;
    SDL_Texture* font = nullptr;
};

std::map<std::string, std::vector<Option>> options;
std::mutex linesMutex;
std::deque<Line> lines;

std::optional<Gui> gui;
bool initialised = false;
bool shown = false;
bool turnToOptions = false;

// May run on any thread that logs. Beyond the limit, the oldest line makes room for the new one.
void Collect(const std::string& message, const std::string&, Log::Type type) {
    const std::scoped_lock lock(linesMutex);
    lines.push_back({type, message});
    if (lines.size() > MAX_LINES)
        lines.pop_front();
}

ImVec4 ColorOf(Log::Type type) {
    if (type == Log::Type::Log)
        return {0.9f, 0.9f, 0.9f, 1};
    return type == Log::Type::Warning ? ImVec4(1, 0.8f, 0.3f, 1) : ImVec4(1, 0.45f, 0.4f, 1);
}

void LayOutLog() {
    // Held for the whole layout, so nothing in here should write to the log: Collect takes the
    // same mutex, which one thread cannot lock twice.
    const std::scoped_lock lock(linesMutex);
    if (ImGui::Button("Clear"))
        lines.clear();
    ImGui::BeginChild("lines");
    ImGui::PushTextWrapPos();
    // The text goes in as an argument of "%s", since a percent sign in a log line would otherwise
    // be read as a format.
    for (const Line& line : lines)
        ImGui::TextColored(ColorOf(line.type), "%s", line.text.c_str());
    ImGui::PopTextWrapPos();
    // Follows new lines only if the view is already at the bottom; a player who has scrolled up
    // stays there.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

Action LayOutOptions() {
    Action chosen;
    ImGui::BeginChild("options");
    for (const auto& [category, list] : options) {
        if (!ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            continue;
        // ImGui tells buttons apart by label, so the category joins the identity and two
        // categories can each have a "Reset".
        ImGui::PushID(category.c_str());
        for (const Option& option : list) {
            // Guarded one by one, so that an option that throws does not skip the others or the
            // closing calls below. Should several options answer in one frame, the last one wins.
            Guard([&] {
                if (Action action = option())
                    chosen = std::move(action);
            });
        }
        ImGui::PopID();
    }
    ImGui::EndChild();
    return chosen;
}

Action LayOutWindow() {
    Action chosen;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // The pointer gives the window a close button, which clears the flag.
    ImGui::Begin("Debug console", &shown,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    if (ImGui::BeginTabBar("tabs")) {
        // The request is used up in one frame; otherwise the player could not leave the tab.
        const int turn = std::exchange(turnToOptions, false) ? ImGuiTabItemFlags_SetSelected : 0;
        if (ImGui::BeginTabItem("Options", nullptr, turn)) {
            chosen = LayOutOptions();
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Log")) {
            LayOutLog();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
    return chosen;
}

} // namespace

void AddButton(std::string category, std::string name, Action action) {
    // The button is laid out and tested in one call, and the action is returned rather than run,
    // as a click comes in the middle of the layout.
    options[std::move(category)].push_back([=] { return ImGui::Button(name.c_str()) ? action : nullptr; });
}

void AddSwitch(std::string category, std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    options[std::move(category)].push_back([=] {
        // Read anew in each frame, so the box follows changes made elsewhere. A click flips the
        // local copy, and the returned action carries that new value to the setter.
        bool on = get();
        return ImGui::Checkbox(name.c_str(), &on) ? Action([=] { set(on); }) : nullptr;
    });
}

void Init() {
    // A second call adds no second listener, which would show each line twice.
    if (!std::exchange(initialised, true))
        Log::AddListener(Log::Threads::Any, Collect);
}

void ShowOptions() {
    shown = initialised;
    turnToOptions = true;
}

void Hide() {
    shown = false;
}

bool IsShown() {
    return shown;
}

// True means that the game should not see the event. The Escape that closes the console is
// withheld too.
bool TakeEvent(const SDL_Event& event) {
    // Between ShowOptions and the first Draw there is no ImGui context yet to take events.
    if (!shown || !gui)
        return false;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE)
        Hide();
    else
        ImGui_ImplSDL2_ProcessEvent(&event);
    // Releases still reach the game, so that a press from before the console opened comes to its end.
    return event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEWHEEL;
}

void Draw(SDL_Window* window) {
    if (!shown)
        return;
    if (!gui)
        gui.emplace(window);
    gui->BeginFrame();
    const Action chosen = LayOutWindow();
    gui->EndFrame();
    // Only now, since an option may add options or throw.
    Guard([&] { Call(chosen); });
}

// Has to come before the window's renderer is destroyed. A later Draw sets the GUI up again if the
// console is still shown.
void Shutdown() {
    gui.reset();
}

} // namespace Engine::DebugConsole
