#pragma once

#include "engine/draw/Artwork.h"

#include <string>

namespace Engine {

// What the copies of a Picture share. Its units are design units from its bottom left corner.
struct PictureData final : Artwork {
    std::string name;
    Vec2 size{0};
    // The nine-slice borders: left and bottom, then right and top.
    Vec2 lowBorder{0};
    Vec2 highBorder{0};
    // The smaller scales at which it is baked too, largest first.
    std::vector<float> reductions;
    // Only for a picture that has no file.
    Image image;

    // The full size, or that halved as often as it can be without being magnified.
    float RasterScale(float shown) const override;
    Raster Rasterize(float scale) const override;
    std::optional<float> PreviewScale() const override;
    Image ReadPixels() const { return ReadPixels(FullScale()); }

private:
    float FullScale() const;
    // At the full scale or one of the reductions.
    Image ReadPixels(float scale) const;
};

} // namespace Engine
