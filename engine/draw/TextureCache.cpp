#include "engine/draw/TextureCache.h"

#include "engine/core/Error.h"
#include "engine/core/Heap.h"
#include "engine/core/WorkTimer.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// 48 MiB. This is a target and not a hard limit, since textures drawn in the current frame are
// kept even above it.
constexpr std::size_t BUDGET_BYTES = 48 << 20;
// Textures that come and go leave holes in the heap.
constexpr std::size_t BYTES_BETWEEN_TRIMS = 8 << 20;
constexpr int KEPT_FRAMES = 60 * 30;
constexpr int FRAMES_BETWEEN_SWEEPS = 60;
constexpr int STEADY_FRAMES = 6;
// A texture may stand in for a larger one down to this share of its scale.
constexpr float LEAST_STAND_IN = 0.75f;

// The tolerance is a share of b: at a scale of 2, a difference of up to 0.004 still counts as the
// same.
bool IsSameScale(float a, float b) {
    return std::abs(a - b) <= b * 0.002f;
}

// The smallest texture of at least that scale.
Texture* Smallest(std::vector<Texture>& textures, float leastScale, bool greyed) {
    Texture* best = nullptr;
    for (Texture& texture : textures) {
        if (texture.greyed == greyed && texture.scale >= leastScale && (!best || texture.scale < best->scale))
            best = &texture;
    }
    return best;
}

Texture* Largest(std::vector<Texture>& textures, bool greyed) {
    Texture* best = nullptr;
    for (Texture& texture : textures) {
        if (texture.greyed == greyed && (!best || texture.scale > best->scale))
            best = &texture;
    }
    return best;
}

} // namespace

void TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

const Texture& TextureCache::Get(const std::shared_ptr<const Artwork>& artwork, float shownScale, bool greyed,
                                 Fit fit) {
    Entry& entry = EntryOf(artwork);
    float scale = artwork->RasterScale(shownScale);
    // IsSteady also records the demand, so it stands before the test of the fit; the other way
    // round, exact requests would leave no trace.
    const bool loose = !IsSteady(entry, scale) && fit == Fit::Loose;

    const auto exact = std::ranges::find_if(entry.textures, [&](const Texture& texture) {
        return texture.greyed == greyed && IsSameScale(texture.scale, scale);
    });
    Texture* texture = exact == entry.textures.end() ? nullptr : &*exact;
    if (!texture && loose) {
        texture = Smallest(entry.textures, scale * LEAST_STAND_IN, greyed);
        // What starts small is most likely on its way to the size that it was designed at.
        scale = std::max(scale, artwork->RasterScale(Screen::Size().x / Screen::DESIGN_WIDTH));
    }
    // An artwork without a preview scale compares the scale with itself, which is false, and so
    // goes on to be rasterized at once.
    if (!texture && fit == Fit::Loose && scale > artwork->PreviewScale().value_or(scale))
        texture = &OrderAndPreview(entry, scale, greyed);
    if (!texture)
        texture = &Add(entry, scale, greyed, [&] { return artwork->Rasterize(scale); });
    texture->lastUsed = frame;
    return *texture;
}

void TextureCache::EndFrame() {
    // Orders come first, so that their textures count towards the budget check below in this same
    // frame. Add stamps them with the current frame, which keeps the sweep off them.
    for (auto& [artwork, entry] : entries)
        CollectOrder(entry);
    if (frame % FRAMES_BETWEEN_SWEEPS == 0)
        Sweep();
    if (std::exchange(hasGrown, false)) {
        // Shortens the permitted age step by step, 1800, 900, 450 and on down to 1, until the
        // textures fit. The last step still spares those used in this frame.
        for (int frames = KEPT_FRAMES; frames > 0 && Bytes() > BUDGET_BYTES; frames /= 2)
            Release(frames);
    }
    ++frame;
}

void TextureCache::Sweep() {
    Release(KEPT_FRAMES);
    if (bytesFreedSinceTrim > BYTES_BETWEEN_TRIMS) {
        bytesFreedSinceTrim = 0;
        Heap::Trim();
    }
}

void TextureCache::Release(int frames) {
    const std::size_t held = Bytes();
    for (auto& [artwork, entry] : entries)
        std::erase_if(entry.textures, [&](const Texture& texture) { return texture.lastUsed <= frame - frames; });
    // An entry with a raster on its way stays even without textures: the result would be lost, and
    // destroying a future from std::async waits for its task.
    std::erase_if(entries, [](const auto& pair) {
        const Entry& entry = pair.second;
        return (entry.textures.empty() && !entry.order) || entry.artwork.expired();
    });
    bytesFreedSinceTrim += held - Bytes();
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [artwork, entry] : entries) {
        for (const Texture& texture : entry.textures)
            bytes += texture.bytes;
    }
    return bytes;
}

TextureCache::Entry& TextureCache::EntryOf(const std::shared_ptr<const Artwork>& artwork) {
    // An unknown address gets an empty entry, whose weak pointer counts as expired, so new
    // artworks take the same path as reused addresses.
    Entry& entry = entries[artwork.get()];
    // A new artwork may have been given the address of one that is gone.
    if (entry.artwork.expired())
        entry = {artwork, artwork->Revision()};
    // Stores the current revision and compares the former one with it; after a change, the old
    // textures no longer show the artwork.
    if (std::exchange(entry.revision, artwork->Revision()) != artwork->Revision())
        entry.textures.clear();
    return entry;
}

bool TextureCache::IsSteady(Entry& entry, float scale) const {
    // One frame without a request ends a demand. A scale first asked for in frame 10, and in each
    // frame since, is steady from frame 16 on.
    std::erase_if(entry.demands, [this](const Demand& demand) { return demand.last < frame - 1; });
    for (Demand& demand : entry.demands) {
        if (IsSameScale(demand.scale, scale)) {
            demand.last = frame;
            return frame - demand.first >= STEADY_FRAMES;
        }
    }
    entry.demands.push_back({scale, frame, frame});
    return false;
}

Texture& TextureCache::OrderAndPreview(Entry& entry, float scale, bool greyed) {
    // Cannot be null here: Get's caller holds the artwork, and EntryOf has just tied the entry to
    // it.
    const std::shared_ptr<const Artwork> artwork = entry.artwork.lock();
    Texture* best = Largest(entry.textures, greyed);
    if (!best) {
        const float preview = artwork->PreviewScale().value();
        best = &Add(entry, preview, greyed, [&] { return artwork->Rasterize(preview); });
    }
    // One order at a time for each entry, whatever its scale. The task gets its own shared
    // pointer, so the artwork outlives the rasterizing.
    if (!entry.order)
        entry.order = {scale, greyed, std::async(std::launch::async, &Artwork::Rasterize, artwork, scale)};
    return *best;
}

void TextureCache::CollectOrder(Entry& entry) {
    // A wait of zero seconds only asks for the state and does not block the frame.
    if (!entry.order || entry.order->raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Order order = *std::exchange(entry.order, std::nullopt);
    // get() rethrows what the other thread threw, and does so inside Add's Guard, like a failure
    // on this thread.
    Add(entry, order.scale, order.greyed, [&] { return order.raster.get(); });
}

// The new element may move the others in the vector, so pointers to textures of this entry do not
// survive a call.
Texture& TextureCache::Add(Entry& entry, float scale, bool greyed, const std::function<Raster()>& rasterize) {
    const WorkTimer timer(Work::makingTextures);
    ++rasterCount;
    hasGrown = true;
    // An artwork that fails is reported once and left blank, not tried again in every frame.
    Texture& texture = entry.textures.emplace_back(Texture{.scale = scale, .greyed = greyed, .lastUsed = frame});
    Guard([&] {
        auto [image, area] = rasterize();
        if (image.Bytes().empty())
            return;
        if (greyed)
            Pixels::Desaturate(image);
        if (!premultiplied)
            Pixels::Unpremultiply(image);

        texture.handle.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               image.Width(), image.Height()));
        if (!texture.handle)
            throw Error("cannot make a texture of {} x {}: {}", image.Width(), image.Height(), SDL_GetError());
        SDL_UpdateTexture(texture.handle.get(), nullptr, image.Bytes().data(), static_cast<int>(image.RowBytes()));
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        texture.area = area;
        texture.opaque = Pixels::IsOpaque(image);
        // Set last, so a texture that failed or has nothing to show counts as 0 bytes.
        texture.bytes = image.Bytes().size();
    });
    return texture;
}

} // namespace Engine
