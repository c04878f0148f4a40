/*
 * Holds pixels as RGBA bytes with row 0 at the bottom, and converts them from and to PNG through
 * SDL surfaces, whose rows run the other way. Pixel access passes through CheckInside, which
 * throws for anything outside the image.
 */
#include "engine/draw/Image.h"

#include "engine/core/Error.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL keeps the top row first.
std::uint8_t* RowFromBottom(SDL_Surface& surface, int y) {
    // With a height of 4, y = 0 gives SDL's row 3. The step is the pitch, since SDL may pad its
    // rows.
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

} // namespace

Image::Image(int width, int height) : width(width), height(height) {
    if (width < 0 || height < 0)
        throw Error("an image cannot be {} x {}", width, height);
    bytes.resize(RowBytes() * height);
}

std::optional<Image> Image::DecodePng(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(stream);
    // Other formats are converted row by row, which spares a large picture one whole copy.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get())))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        // This call is told only a pixel format, which has no room for a palette or a colour key;
        // hence the conversion of such surfaces above. Going row by row also turns the picture
        // over.
        if (SDL_ConvertPixels(image.width, 1, surface->format->format, RowFromBottom(*surface, y), surface->pitch,
                              SDL_PIXELFORMAT_RGBA32, image.Row(y), static_cast<int>(image.RowBytes())) != 0)
            return std::nullopt;
    }
    return image;
}

std::string Image::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || bytes.empty())
        throw Error("cannot encode an image of {} x {}", width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(RowFromBottom(*surface, y), Row(y), RowBytes());

    // Room for pixels that do not compress at all, a filter byte to each row, and the headers.
    std::string png(bytes.size() + bytes.size() / 64 + height + 1024, '\0');
    // This stream cannot grow: if the buffer were too small, saving would fail. An image of 100 x
    // 100 gets 40000 + 625 + 100 + 1024 = 41749 bytes.
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The 0 keeps the stream open, as its position is needed next to tell how many bytes were
    // written.
    const bool saved = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    png.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    if (!saved)
        throw Error("cannot encode an image: {}", SDL_GetError());
    png.shrink_to_fit();
    return png;
}

Color Image::GetPixel(int x, int y) const {
    CheckInside(x, y, 1, 1);
    const std::uint8_t* pixel = Row(y) + x * CHANNELS;
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::SetPixel(int x, int y, Color color) {
    CheckInside(x, y, 1, 1);
    std::uint8_t* out = Row(y) + x * CHANNELS;
    for (const float channel : {color.r, color.g, color.b, color.a})
        *out++ = ToByte(channel);
}

Image Image::Block(int x, int y, int blockWidth, int blockHeight) const {
    // Checked before the block is allocated. A block of no width or height passes, even at the far
    // edge.
    CheckInside(x, y, blockWidth, blockHeight);
    Image block(blockWidth, blockHeight);
    for (int row = 0; row < blockHeight; ++row)
        std::copy_n(Row(y + row) + x * CHANNELS, block.RowBytes(), block.Row(row));
    return block;
}

Color Image::SampleBilinear(float u, float v) const {
    // Refuses an empty image, for which the upper bound of the clamps below would be -1.
    CheckInside(0, 0, 1, 1);
    // Pixel centres lie at halves. With a width of 4, u = 0.5 gives 1.5, an even mix of pixels 1
    // and 2; u = 0 gives -0.5, which is clamped to pixel 0.
    const float x = std::clamp(u * width - 0.5f, 0.0f, width - 1.0f);
    const float y = std::clamp(v * height - 0.5f, 0.0f, height - 1.0f);
    const int left = static_cast<int>(x);
    const int bottom = static_cast<int>(y);
    const auto along = [&](int row) {
        // At the right edge the neighbour is the pixel itself, so nothing outside is read.
        return Lerp(GetPixel(left, row), GetPixel(std::min(left + 1, width - 1), row), x - left);
    };
    return Lerp(along(bottom), along(std::min(bottom + 1, height - 1)), y - bottom);
}

void Image::CheckInside(int x, int y, int blockWidth, int blockHeight) const {
    // Subtracting from the size, once x and y are known not to be negative, avoids the overflow
    // that x + blockWidth could cause.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || blockWidth > width - x || blockHeight > height - y)
        throw Error("{} x {} pixels at ({}, {}) are outside an image of {} x {}", blockWidth, blockHeight, x, y, width,
                    height);
}

} // namespace Engine
