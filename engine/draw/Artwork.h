#pragma once

#include "engine/core/Geometry.h"
#include "engine/draw/Image.h"

namespace Engine {

// An artwork's pixels at one scale.
struct Raster {
    // Premultiplied.
    Image image;
    // What the image spans, in the artwork's units.
    Rect area;
};

// Something that can be turned into pixels at the scale at which it appears: a picture, or a block of text.
// A scale is in pixels to one of its units.
class Artwork {
public:
    virtual ~Artwork() = default;

    // The scale worth rasterising for showing it at `shown`.
    virtual float RasterScale(float shown) const = 0;
    virtual Raster Rasterize(float scale) const = 0;
    // A scale at which it is quick to rasterise, for an artwork that is slow at larger ones. Such an artwork never
    // changes, and any thread may rasterise it.
    virtual std::optional<float> PreviewScale() const { return std::nullopt; }

    // Changes when earlier rasters no longer show it.
    int Revision() const { return revision; }

protected:
    void Revise() { ++revision; }

private:
    int revision = 0;
};

} // namespace Engine
