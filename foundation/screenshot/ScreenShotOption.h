#pragma once

namespace Tarnex {

enum class AnchorHorizontal { Left, Center, Right };
enum class AnchorVertical { Top, Middle, Bottom };

// Which part of a picture to keep, or where on it to lay another. Sizes and offsets are fractions.
struct ScreenShotOption {
    float width = 0.6f;
    float height = 0.4f;
    AnchorHorizontal anchorX = AnchorHorizontal::Center;
    float offsetX = 0;
    AnchorVertical anchorY = AnchorVertical::Middle;
    float offsetY = 0;
};

// Columns count from the left, and rows from the bottom.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Both rectangles always lie inside the picture.
namespace ScreenShotOptionExtension {

// Size and offsets are fractions of the w by h picture. Here Top means the first rows, which are the picture's lowest.
PixelRect Crop(const ScreenShotOption& option, int w, int h);

// For an iw by ih overlay on a bw by bh picture. The size is a fraction of the overlay's; an offset moves it in from
// its edge by that fraction of the free space.
PixelRect Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih);

} // namespace ScreenShotOptionExtension
} // namespace Tarnex
