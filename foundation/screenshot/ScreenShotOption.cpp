/*
 * Turns a ScreenShotOption into whole-pixel rectangles: Crop for the part of a picture to keep,
 * Place for an overlay laid on one. Both fix the size first, because the free space left over
 * decides where an axis may start. The casts to Side need the anchor enums to keep their order,
 * low to high.
 */
#include "foundation/screenshot/ScreenShotOption.h"

#include <algorithm>
#include <cmath>

namespace Tarnex::ScreenShotOptionExtension {
namespace {

// Where on one axis a strip is anchored.
enum class Side { Low, Middle, High };

// Clamping comes before the cast, so a negative value gives 0 and a large one gives limit.
int FloorWithin(float value, int limit) {
    return static_cast<int>(std::clamp(std::floor(value), 0.0f, static_cast<float>(limit)));
}

// With 100 free pixels the sides anchor at 0, 50 and 100; the shift is in pixels.
int Start(Side side, int freeSpace, float shift) {
    const int anchored = freeSpace * static_cast<int>(side) / 2;
    return FloorWithin(anchored + shift, freeSpace);
}

// A positive offset moves away from the edge, so High negates it. From the middle only half the
// space is left: 100 free and offset 0.5 give 50 + 25 = 75.
int StartInwards(Side side, int freeSpace, float offset) {
    const int reach = side == Side::Middle ? freeSpace / 2 : freeSpace;
    return Start(side, freeSpace, offset * (side == Side::High ? -reach : reach));
}

} // namespace

PixelRect Crop(const ScreenShotOption& option, int w, int h) {
    const int width = FloorWithin(option.width * w, w);
    const int height = FloorWithin(option.height * h, h);
    return {Start(static_cast<Side>(option.anchorX), w - width, option.offsetX * w),
            Start(static_cast<Side>(option.anchorY), h - height, option.offsetY * h), width, height};
}

// Rows count from the bottom, so Top (0) must become High (2) and Bottom (2) Low (0).
PixelRect Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih) {
    const int width = FloorWithin(option.width * iw, bw);
    const int height = FloorWithin(option.height * ih, bh);
    const auto sideY = static_cast<Side>(static_cast<int>(Side::High) - static_cast<int>(option.anchorY));
    return {StartInwards(static_cast<Side>(option.anchorX), bw - width, option.offsetX),
            StartInwards(sideY, bh - height, option.offsetY), width, height};
}

} // namespace Tarnex::ScreenShotOptionExtension
