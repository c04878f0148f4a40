#pragma once

#include "engine/draw/Picture.h"
#include "engine/draw/Widget.h"

namespace Engine {

// Shows a picture, tinted by `color`; a nine-slice picture keeps its borders when stretched. A side that is left at 0
// follows the picture, in proportion to the other side if that one is given.
// Fields: those of Widget; picture, ppu (picture units in one local unit), fill, fillFrom (left, right, bottom, top).
class Sprite final : public Widget {
public:
    enum class FillFrom { left, right, bottom, top };

    // The part of the picture that shows, from 0 to 1.
    float fill = 1;

    const Picture& GetPicture() const { return picture; }
    void SetPicture(Picture value) { picture = std::move(value); }
    // Swaps to the picture of that name in the folder of the present one. An empty name leaves it with no picture.
    void SetPictureNamed(std::string_view name);

    Vec2 Size() const override;
    void Draw(Canvas& canvas) override;
    void DeclareFields(Fields& fields) override;

private:
    Rect FilledPart(Rect rect) const;

    Picture picture;
    float ppu = 1;
    FillFrom fillFrom = FillFrom::left;
};

} // namespace Engine
