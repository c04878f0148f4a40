#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Pixels in memory, 8-bit RGBA, not premultiplied. Row 0 is the bottom row.
class Image {
public:
    static constexpr int CHANNELS = 4;

    Image() = default;
    // Transparent black.
    Image(int width, int height);

    // Nothing when the bytes are not a PNG file.
    static std::optional<Image> DecodePng(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }

    // These throw Error outside the image.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    Image Block(int x, int y, int blockWidth, int blockHeight) const;

    // At texture coordinates from 0 to 1, clamped at the edges.
    Color SampleBilinear(float u, float v) const;

    std::vector<std::uint8_t>& Bytes() { return bytes; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(width) * CHANNELS; }
    std::uint8_t* Row(int y) { return bytes.data() + y * RowBytes(); }
    const std::uint8_t* Row(int y) const { return bytes.data() + y * RowBytes(); }

private:
    void CheckInside(int x, int y, int blockWidth, int blockHeight) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

} // namespace Engine
