/*
 * Works on whole images through their raw bytes, four to a pixel with alpha last. Most of the
 * functions change the image in place, pixel by pixel, while Halved makes a new one and
 * InkedRegion only measures. Colours are rounded to bytes at every step, so going to premultiplied
 * and back can lose a little.
 */
#include "engine/draw/Pixels.h"

#include <algorithm>

namespace Engine::Pixels {
namespace {

constexpr int CHANNELS = Image::CHANNELS;
constexpr int ALPHA = 3;

// `change` receives the first of a pixel's four bytes. The loop stops only on meeting the end
// exactly, so the bytes must make up whole pixels. An empty image is left alone.
template <class Change>
void ForEachPixel(Image& image, Change change) {
    std::uint8_t* pixel = image.Bytes().data();
    for (const std::uint8_t* end = pixel + image.Bytes().size(); pixel != end; pixel += CHANNELS)
        change(pixel);
}

float Luminance(float r, float g, float b) {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

} // namespace

void Premultiply(Image& image) {
    ForEachPixel(image, [](std::uint8_t* pixel) {
        const unsigned alpha = pixel[ALPHA];
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100. Opaque pixels would not
        // change and are skipped.
        for (int channel = 0; alpha != 255 && channel < ALPHA; ++channel)
            pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    });
}

void Unpremultiply(Image& image) {
    ForEachPixel(image, [](std::uint8_t* pixel) {
        const unsigned alpha = pixel[ALPHA];
        // Alpha 0 is skipped, as it would divide by zero. A channel greater than its alpha would
        // come out above 255 and is capped. 100 at alpha 128 returns as 199, not the 200 it may
        // have been.
        for (int channel = 0; alpha != 255 && alpha != 0 && channel < ALPHA; ++channel)
            pixel[channel] = std::min((pixel[channel] * 255 + alpha / 2) / alpha, 255u);
    });
}

Image Halved(const Image& image) {
    // Rounds up, so a side of 5 becomes 3 and a side of 1 stays 1. The last column of five is
    // averaged with itself.
    Image half((image.Width() + 1) / 2, (image.Height() + 1) / 2);
    for (int y = 0; y < half.Height(); ++y) {
        const std::uint8_t* lower = image.Row(2 * y);
        const std::uint8_t* upper = image.Row(std::min(2 * y + 1, image.Height() - 1));
        std::uint8_t* out = half.Row(y);
        for (int x = 0; x < image.Width(); x += 2) {
            const int left = x * CHANNELS;
            const int right = std::min(x + 1, image.Width() - 1) * CHANNELS;
            for (int c = 0; c < CHANNELS; ++c)
                *out++ = (lower[left + c] + lower[right + c] + upper[left + c] + upper[right + c] + 2) / 4;
        }
    }
    return half;
}

void Desaturate(Image& image) {
    ForEachPixel(image, [](std::uint8_t* pixel) {
        // The weights add up to 1, so the grey fits a byte. Alpha stays as it is.
        std::fill_n(pixel, ALPHA, static_cast<std::uint8_t>(std::lround(Luminance(pixel[0], pixel[1], pixel[2]))));
    });
}

Color Desaturated(Color color) {
    const float grey = Luminance(color.r, color.g, color.b);
    return {grey, grey, grey, color.a};
}

bool IsOpaque(const Image& image) {
    const std::vector<std::uint8_t>& bytes = image.Bytes();
    for (std::size_t i = ALPHA; i < bytes.size(); i += CHANNELS) {
        if (bytes[i] != 255)
            return false;
    }
    return true;
}

Region InkedRegion(const Image& image) {
    int left = image.Width();
    int right = -1;
    int bottom = image.Height();
    int top = -1;
    for (int y = 0; y < image.Height(); ++y) {
        const std::uint8_t* alpha = image.Row(y) + ALPHA;
        int first = 0;
        int last = image.Width() - 1;
        while (first <= last && alpha[first * CHANNELS] == 0)
            ++first;
        if (first > last)
            continue;
        // Needs no bounds check, since the inked pixel at `first` stops it.
        while (alpha[last * CHANNELS] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        bottom = std::min(bottom, y);
        // Rows are visited upwards, so the latest inked one is the highest.
        top = y;
    }
    if (top < 0)
        return {};
    left = std::max(left - 1, 0);
    bottom = std::max(bottom - 1, 0);
    // `right` and `top` are inclusive, so 2 is added: one to pass the last inked pixel, one for
    // the margin. Ink in columns 3 to 5 of 10 gives x 2 and width 5.
    return {left, bottom, std::min(right + 2, image.Width()) - left, std::min(top + 2, image.Height()) - bottom};
}

void FlipRows(Image& image) {
    // With an odd height the middle row stays put.
    for (int y = 0; y < image.Height() / 2; ++y)
        std::swap_ranges(image.Row(y), image.Row(y) + image.RowBytes(), image.Row(image.Height() - 1 - y));
}

} // namespace Engine::Pixels
