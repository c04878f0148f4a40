#pragma once

#include "engine/draw/Image.h"

// What is done to whole images on their way to a texture, and back from one.
namespace Engine::Pixels {

// Premultiplied pixels can be averaged without the colour of transparent ones darkening an edge.
void Premultiply(Image& image);
void Unpremultiply(Image& image);

// Each pixel is the mean of four; an odd last row or column is repeated. For premultiplied pixels.
Image Halved(const Image& image);

void Desaturate(Image& image);
Color Desaturated(Color color);

bool IsOpaque(const Image& image);

struct Region {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// What is left without the transparent margins, but for one pixel of them, which keeps a filtered edge smooth.
Region InkedRegion(const Image& image);

void FlipRows(Image& image);

} // namespace Engine::Pixels
