#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>

namespace Engine {

class Image;
struct PictureData;

// Something a sprite can show. Copies share the pixels, which are not read until the picture is first drawn.
class Picture {
public:
    Picture() = default;
    // A baked picture by its name, such as "Ui/star". Throws Error when there is none.
    explicit Picture(std::string_view name);
    // One unit a pixel.
    explicit Picture(Image image);

    static bool Exists(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    // Empty for a picture made from an image.
    const std::string& Name() const;
    // In design units.
    Vec2 Size() const;
    // A copy of the pixels, read now and at their full size.
    Image Pixels() const;

    const std::shared_ptr<PictureData>& Data() const { return data; }

private:
    std::shared_ptr<PictureData> data;
};

// An empty text is no picture.
void ParseValue(std::string_view text, Picture& picture);

} // namespace Engine
