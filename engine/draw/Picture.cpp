/*
 * Finds baked pictures by name and turns them into pixels at the scale that drawing asks for. The
 * first lookup reads the index into a catalogue that is then kept, and a Picture only holds a
 * shared pointer to an entry, or to data made around an image. Pixels are decoded later, when
 * Rasterize or ReadPixels is called. An empty name marks the data as made from an image
 * throughout.
 */
#include "engine/draw/Picture.h"

#include "engine/core/Error.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/WorkTimer.h"
#include "engine/draw/PictureData.h"
#include "engine/draw/Pixels.h"

#include <map>
#include <sstream>

namespace Engine {
namespace {

constexpr std::string_view INDEX = "pictures.txt";
constexpr float BAKED_SCALE = 2;
constexpr int MOST_HALVINGS = 5;
// A reduction may be magnified by this much before the next larger one is worth four times the memory.
constexpr float TOLERATED_MAGNIFICATION = 1.04f;

using Catalogue = std::map<std::string, std::shared_ptr<PictureData>, std::less<>>;

Catalogue ReadCatalogue() {
    Catalogue catalogue;
    const std::string index = Resources::Read(INDEX);
    for (const std::string_view line : Words(index, '\n')) {
        auto data = std::make_shared<PictureData>();
        std::istringstream row{std::string(line)};
        row >> data->name >> data->size.x >> data->size.y;
        // The row gives left, top, right, bottom: "4 5 6 7" makes a low border of (4, 7) and a
        // high border of (6, 5).
        row >> data->lowBorder.x >> data->highBorder.y >> data->highBorder.x >> data->lowBorder.y;
        if (!row || data->size.x <= 0 || data->size.y <= 0)
            throw Error("{}: cannot read \"{}\"", INDEX, line);
        // The scales keep the order of the row, and Rasterize and PreviewScale need them largest
        // first.
        for (float scale = 0; row >> scale;)
            data->reductions.push_back(scale);
        // A name that comes up again replaces the earlier entry.
        catalogue[data->name] = data;
    }
    return catalogue;
}

const Catalogue& Baked() {
    // Should reading throw, the static stays uninitialized and the next call tries again.
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}

} // namespace

float PictureData::RasterScale(float shown) const {
    float scale = FullScale();
    // From a full scale of 2, a shown scale of 0.3 gives 0.5, because 0.25 * 1.04 is too small. A
    // shown 0.51 also gives 0.5, magnified by 2%. Five halvings end at 0.0625.
    for (int i = 0; i < MOST_HALVINGS && scale / 2 * TOLERATED_MAGNIFICATION >= shown; ++i)
        scale /= 2;
    return scale;
}

Raster PictureData::Rasterize(float scale) const {
    const WorkTimer timer(Work::readingPictures);
    float present = FullScale();
    // Ends on the smallest reduction that is not below `scale`, thanks to their order. With only 1
    // baked and 0.25 wanted, 1 is read and halved twice below.
    for (const float reduction : reductions) {
        if (reduction >= scale)
            present = reduction;
    }
    Image pixels = ReadPixels(present);
    // Must come before the halving, which averages premultiplied pixels.
    Pixels::Premultiply(pixels);
    for (; present > scale; present /= 2)
        pixels = Pixels::Halved(pixels);

    const Pixels::Region ink = Pixels::InkedRegion(pixels);
    if (ink.width != pixels.Width() || ink.height != pixels.Height())
        pixels = pixels.Block(ink.x, ink.y, ink.width, ink.height);
    const Vec2 corner(ink.x, ink.y);
    // The area goes back to design units: ink from pixel 10 to 30 at scale 0.5 covers 20 to 60.
    return {std::move(pixels), {corner / scale, (corner + Vec2(ink.width, ink.height)) / scale}};
}

std::optional<float> PictureData::PreviewScale() const {
    return reductions.empty() ? std::nullopt : std::optional(reductions.back());
}

float PictureData::FullScale() const {
    return name.empty() ? 1 : BAKED_SCALE;
}

Image PictureData::ReadPixels(float scale) const {
    if (name.empty())
        return image;
    const std::string file = scale == BAKED_SCALE ? name + ".png" : fmt::format("{}@{}.png", name, scale);
    std::optional<Image> decoded = Image::DecodePng(Resources::Read(file));
    if (!decoded)
        throw Error("the picture {} is damaged", name);
    return std::move(*decoded);
}

Picture::Picture(std::string_view name) {
    const auto found = Baked().find(name);
    if (found == Baked().end())
        throw Error("unknown picture {}", name);
    data = found->second;
}

Picture::Picture(Image image) : data(std::make_shared<PictureData>()) {
    // Taken before the image is moved from. One pixel is one unit here, in keeping with a full
    // scale of 1.
    data->size = {image.Width(), image.Height()};
    data->image = std::move(image);
}

bool Picture::Exists(std::string_view name) {
    return Baked().contains(name);
}

const std::string& Picture::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

Vec2 Picture::Size() const {
    return data ? data->size : Vec2(0);
}

Image Picture::Pixels() const {
    return data ? data->ReadPixels() : Image();
}

void ParseValue(std::string_view text, Picture& picture) {
    // An unknown name throws before the assignment, so `picture` keeps its old value.
    picture = text.empty() ? Picture() : Picture(text);
}

} // namespace Engine
