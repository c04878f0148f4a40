#pragma once

#include "engine/draw/Artwork.h"

#include <functional>
#include <future>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using TexturePointer = std::unique_ptr<SDL_Texture, TextureDeleter>;

// An artwork at one scale, ready to be drawn.
struct Texture {
    // Null when there is nothing to see.
    TexturePointer handle;
    Rect area;
    float scale = 1;
    bool greyed = false;
    bool opaque = false;
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
};

// Keeps textures of the artworks at the scales at which they have lately been drawn.
class TextureCache {
public:
    // Loose lets a texture of another scale stand in where nobody has time to see the difference: while the scale is
    // changing, as in a pop-in, and for the few frames in which another thread reads a large picture.
    enum class Fit { Exact, Loose };

    // Without `premultiplied`, textures hold straight alpha, for a renderer that can blend nothing else.
    TextureCache(SDL_Renderer& renderer, bool premultiplied) : renderer(renderer), premultiplied(premultiplied) {}

    // The result is good until the next call, and its handle until the next EndFrame or Release.
    const Texture& Get(const std::shared_ptr<const Artwork>& artwork, float shownScale, bool greyed, Fit fit);

    void EndFrame();
    // Frees the textures that none of the last `frames` frames drew.
    void Release(int frames);

    std::size_t Bytes() const;
    std::int64_t RasterCount() const { return rasterCount; }

private:
    // A scale that every frame from `first` to `last` asked for.
    struct Demand {
        float scale = 0;
        std::int64_t first = 0;
        std::int64_t last = 0;
    };

    // A raster that another thread is making.
    struct Order {
        float scale = 0;
        bool greyed = false;
        std::future<Raster> raster;
    };

    struct Entry {
        std::weak_ptr<const Artwork> artwork;
        int revision = 0;
        std::vector<Texture> textures;
        std::vector<Demand> demands;
        std::optional<Order> order;
    };

    void Sweep();
    Entry& EntryOf(const std::shared_ptr<const Artwork>& artwork);
    bool IsSteady(Entry& entry, float scale) const;
    // Orders the texture unless one is on its way already, and gives the best there is for the meantime.
    Texture& OrderAndPreview(Entry& entry, float scale, bool greyed);
    void CollectOrder(Entry& entry);
    Texture& Add(Entry& entry, float scale, bool greyed, const std::function<Raster()>& rasterize);

    SDL_Renderer& renderer;
    bool premultiplied;
    std::unordered_map<const Artwork*, Entry> entries;
    std::int64_t frame = 0;
    std::int64_t rasterCount = 0;
    std::size_t bytesFreedSinceTrim = 0;
    bool hasGrown = false;
};

} // namespace Engine
