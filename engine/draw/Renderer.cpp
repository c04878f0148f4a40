/*
 * Gathers what cameras see into frames and paints them with SDL, to a window or into an image. For
 * the screen, BuildFrame fills the shared frame, DrawFrame paints it and Present shows it, in that
 * order. Captures gather a frame of their own and leave the shared one untouched. Every stamp
 * takes the same path: a texture from the cache, triangles from the mesh, then SDL vertices. All
 * of it hangs on one State, whose painter is created over a hidden window on first use if no
 * window was attached.
 */
#include "engine/draw/Renderer.h"

#include "engine/core/Error.h"
#include "engine/core/Heap.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/Screen.h"
#include "engine/draw/TextureCache.h"

#include <SDL.h>

#include <algorithm>

namespace Engine::Renderer {
namespace {

constexpr Color BLACK{0, 0, 0, 1};
constexpr Color TRANSPARENT{0, 0, 0, 0};
constexpr int RECENT_FRAMES = 120;
constexpr std::string_view NO_DISPLAY_DRIVER = "offscreen";

// What some cameras see, from back to front, on a target of `size` pixels.
struct Frame {
    Vec2 size{0};
    std::vector<Canvas> canvases;

    void Gather(std::span<Camera* const> cameras, Vec2 targetSize) {
        size = targetSize;
        // Resizing keeps the canvases that are already there, to be gathered into again.
        canvases.resize(cameras.size());
        for (std::size_t i = 0; i < cameras.size(); ++i)
            canvases[i].Gather(*cameras[i], size);
    }
};

// Somewhere to draw when there is no window. It needs no display.
class HiddenWindow {
public:
    HiddenWindow() {
        // SDL reads these hints while it starts its video subsystem, so they have to be set first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, NO_DISPLAY_DRIVER.data());
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            window = SDL_CreateWindow("", 0, 0, Screen::Width(), Screen::Height(), SDL_WINDOW_HIDDEN);
        if (!window)
            throw Error("cannot draw without a window: {}", SDL_GetError());
    }
    ~HiddenWindow() {
        // The window has to go before the subsystem that it belongs to.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;

    SDL_Window* Get() const { return window; }

private:
    SDL_Window* window = nullptr;
};

// Sends frames to SDL, which joins the triangles that follow one another with the same texture into one batch.
class Painter {
public:
    explicit Painter(SDL_Window* window)
        : renderer(CreateRenderer(window), SDL_DestroyRenderer), blending(BestBlending(*renderer)),
          textures(*renderer, IsPremultiplied()) {
        Heap::TuneForDrawing();
    }

    TextureCache& Textures() { return textures; }

    void PaintWindow(const Frame& frame) {
        Clear(BLACK);
        // Y points up in a frame, so its top left corner, where an SDL viewport starts, is at the
        // full height.
        const glm::ivec2 corner = Screen::ToWindow({0, frame.size.y});
        const SDL_Rect viewport{corner.x, corner.y, static_cast<int>(frame.size.x), static_cast<int>(frame.size.y)};
        // Drawing is now relative to that corner and confined to the frame. What lies around it
        // keeps the black of the clear.
        SDL_RenderSetViewport(renderer.get(), &viewport);
        Paint(frame, TextureCache::Fit::Loose);
        SDL_RenderSetViewport(renderer.get(), nullptr);
    }

    Image PaintImage(const Frame& frame, Color backdrop) {
        Image image(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y));
        // RGBA32 means the byte order r, g, b, a on every platform, which is how Image stores its
        // pixels.
        const TexturePointer target(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                      image.Width(), image.Height()));
        if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0)
            throw Error("cannot draw a picture of {} x {}: {}", image.Width(), image.Height(), SDL_GetError());
        Clear(backdrop);
        Paint(frame, TextureCache::Fit::Exact);
        if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes().data(),
                                 static_cast<int>(image.RowBytes())) != 0)
            throw Error("cannot read a picture back: {}", SDL_GetError());
        // Drawing goes back to the window before `target` is destroyed on return.
        SDL_SetRenderTarget(renderer.get(), nullptr);

        // SDL hands over the top row first, while an Image begins with the bottom one.
        Pixels::FlipRows(image);
        // Needed with either blending: straight alpha also weights the colour as it is blended
        // onto a transparent target, which leaves premultiplied pixels there.
        Pixels::Unpremultiply(image);
        return image;
    }

    void Present() {
        // With no display to hand it to, the driver would put the frame off, or drop it. Asking for a pixel gets it
        // drawn.
        if (SDL_GetCurrentVideoDriver() == NO_DISPLAY_DRIVER) {
            const SDL_Rect corner{0, 0, 1, 1};
            Uint32 pixel = 0;
            SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        }
        SDL_RenderPresent(renderer.get());
    }

private:
    static SDL_Renderer* CreateRenderer(SDL_Window* window) {
        // Has to precede the creation of the renderer, which is when SDL looks at it.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_Renderer* created = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
        if (!created)
            throw Error("cannot draw in the window: {}", SDL_GetError());
        return created;
    }

    // SDL's own software renderer, the last resort, has only straight alpha.
    static SDL_BlendMode BestBlending(SDL_Renderer& renderer) {
        // Colour and alpha alike become source + target * (1 - source alpha). A premultiplied 0.5
        // at alpha 0.5 over 0.2 gives 0.6. A renderer that cannot do this refuses the mode, and
        // that is how support is detected.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        return SDL_SetRenderDrawBlendMode(&renderer, premultiplied) == 0 ? premultiplied : SDL_BLENDMODE_BLEND;
    }

    bool IsPremultiplied() const { return blending != SDL_BLENDMODE_BLEND; }

    SDL_Color ToSdl(Color color) const {
        // With premultiplied blending, red 1 at alpha 0.5 is sent as 0.5. The limit keeps an alpha
        // above 1 from brightening the colour.
        const float weight = IsPremultiplied() ? std::min(color.a, 1.0f) : 1;
        return {ToByte(color.r * weight), ToByte(color.g * weight), ToByte(color.b * weight), ToByte(color.a)};
    }

    void SetDrawColor(Color color) {
        const auto [r, g, b, a] = ToSdl(color);
        SDL_SetRenderDrawColor(renderer.get(), r, g, b, a);
        SDL_SetRenderDrawBlendMode(renderer.get(), color.a < 1 ? blending : SDL_BLENDMODE_NONE);
    }

    void Clear(Color color) {
        SetDrawColor(color);
        SDL_RenderClear(renderer.get());
    }

    void Paint(const Frame& frame, TextureCache::Fit fit) {
        for (const Canvas& canvas : frame.canvases) {
            if (canvas.Background()) {
                // The background covers the whole viewport, over whatever earlier canvases
                // painted, and blends with it when translucent.
                SetDrawColor(*canvas.Background());
                SDL_RenderFillRect(renderer.get(), nullptr);
            }
            canvas.ForEachStamp([&](const Stamp& stamp) { Paint(stamp, frame.size.y, fit); });
        }
        // Called once for each painted frame, captures included.
        textures.EndFrame();
    }

    void Paint(const Stamp& stamp, float targetHeight, TextureCache::Fit fit) {
        const Texture& texture = textures.Get(stamp.artwork, Mesh::ShownScale(stamp), stamp.greyed, fit);
        if (!texture.handle)
            return;
        // The mesh is built for the area and scale of the texture that came back, as its
        // coordinates have to fit that texture.
        mesh.Build(stamp, texture.area, texture.scale);

        // A coloured tint would bring colour back to greyed artwork, so it loses its own too.
        const Color tint = stamp.greyed ? Pixels::Desaturated(stamp.tint) : stamp.tint;
        const SDL_Color unfaded = ToSdl(tint);
        // Blending is switched off only if the texture is opaque and so is every vertex. One faded
        // corner is enough to keep it on.
        bool opaque = texture.opaque;
        vertices.clear();
        for (const auto& [position, uv, alpha] : mesh.Vertices()) {
            const SDL_Color color = alpha < 1 ? ToSdl({tint.r, tint.g, tint.b, tint.a * alpha}) : unfaded;
            opaque &= color.a == SDL_ALPHA_OPAQUE;
            // SDL refuses coordinates that rounding has pushed outside the texture.
            const Vec2 inside = glm::clamp(uv, 0.0f, 1.0f);
            // SDL counts y downwards: on a target 600 high, 100 becomes 500.
            vertices.push_back({{position.x, targetHeight - position.y}, color, {inside.x, inside.y}});
        }
        if (vertices.empty())
            return;
        SDL_SetTextureBlendMode(texture.handle.get(), opaque ? SDL_BLENDMODE_NONE : blending);
        // Without an index list, SDL takes the vertices three at a time, just as the mesh lays
        // them out.
        SDL_RenderGeometry(renderer.get(), texture.handle.get(), vertices.data(), static_cast<int>(vertices.size()),
                           nullptr, 0);
    }

    // The order of these members matters. The blending is tested on the renderer, and the textures
    // need both, so they are initialized in this order. Destruction runs backwards, which frees
    // the textures while their renderer still exists.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    SDL_BlendMode blending;
    TextureCache textures;
    Mesh mesh;
    std::vector<SDL_Vertex> vertices;
};

struct State {
    std::optional<HiddenWindow> hiddenWindow;
    std::optional<Painter> painter;
    Frame frame;
};

// Never destroyed: by the time that statics go, the graphics driver may have gone before them.
State& GetState() {
    static State& state = *new State;
    return state;
}

Painter& GetPainter() {
    State& state = GetState();
    if (!state.painter)
        state.painter.emplace(state.hiddenWindow.emplace().Get());
    return *state.painter;
}

Image CaptureOver(Color backdrop, std::span<Camera* const> cameras, Vec2 size) {
    Frame frame;
    frame.Gather(cameras, size);
    return GetPainter().PaintImage(frame, backdrop);
}

} // namespace

void Attach(SDL_Window* window) {
    // The old painter goes first, and the built frame with it, so BuildFrame has to run again
    // before DrawFrame has something to show.
    Shutdown();
    GetState().painter.emplace(window);
}

void Shutdown() {
    State& state = GetState();
    state.frame = {};
    // The painter draws into the hidden window and so has to go before it.
    state.painter.reset();
    state.hiddenWindow.reset();
}

void BuildFrame() {
    GetState().frame.Gather(Camera::OnScreen(), Screen::Size());
}

void DrawFrame() {
    // Paints the frame as last built, at the size it had then, so it can be drawn again without
    // another BuildFrame.
    GetPainter().PaintWindow(GetState().frame);
}

void Present() {
    GetPainter().Present();
}

Image Capture() {
    // Black and opaque behind the cameras, as in the window.
    return CaptureOver(BLACK, Camera::OnScreen(), Screen::Size());
}

Image Capture(std::span<Camera* const> cameras, int width, int height) {
    // SDL cannot create a texture without a size, so an empty image is returned without starting a
    // painter.
    if (width == 0 || height == 0)
        return Image(width, height);
    return CaptureOver(TRANSPARENT, cameras, {width, height});
}

void ReleaseUnused() {
    // Looks at the state directly, because GetPainter would create a window and a renderer just to
    // find nothing to release.
    if (std::optional<Painter>& painter = GetState().painter)
        painter->Textures().Release(RECENT_FRAMES);
}

Statistics GetStatistics() {
    // Asking for figures does not create a painter either.
    std::optional<Painter>& painter = GetState().painter;
    return painter ? Statistics{painter->Textures().Bytes(), painter->Textures().RasterCount()} : Statistics{};
}

} // namespace Engine::Renderer
