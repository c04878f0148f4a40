/*
 * Draws a picture in the widget's rectangle, cropped to its fill share, and derives sides left at
 * 0 from the picture's proportions.
 */
#include "engine/draw/Sprite.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Fields.h"

namespace Engine {

static const Registration<Sprite> registration;

void Sprite::SetPictureNamed(std::string_view name) {
    // The folder is all up to the last slash: "ui/a" and the name "b" give "ui/b". Without a
    // slash, npos + 1 wraps to 0 and the name stands alone.
    const std::string& present = picture.Name();
    picture = name.empty() ? Picture() : Picture(present.substr(0, present.rfind('/') + 1).append(name));
}

Vec2 Sprite::Size() const {
    const Vec2 natural = picture.Size() / ppu;
    // A picture without extent ends here as well, which keeps the divisions below from dividing by
    // 0.
    if ((width != 0 && height != 0) || natural.x == 0 || natural.y == 0)
        return {width, height};
    if (width != 0)
        return {width, width * natural.y / natural.x};
    if (height != 0)
        return {height * natural.x / natural.y, height};
    return natural;
}

void Sprite::Draw(Canvas& canvas) {
    if (picture && fill > 0) {
        const Rect rect = LocalRect();
        canvas.DrawPicture(picture, rect, FilledPart(rect), ppu, color);
    }
}

void Sprite::DeclareFields(Fields& fields) {
    Widget::DeclareFields(fields);
    fields.Add("picture", picture);
    fields.Add("ppu", ppu);
    fields.Add("fill", fill);
    fields.AddEnum("fillFrom", fillFrom, {"left", "right", "bottom", "top"});
}

Rect Sprite::FilledPart(Rect rect) const {
    // A fill above 1 counts as 1. At 0.25 from the left, a width of 100 loses 75 on the right.
    const Vec2 missing = rect.Size() * std::max(1 - fill, 0.0f);
    switch (fillFrom) {
    case FillFrom::left:
        rect.max.x -= missing.x;
        break;
    case FillFrom::right:
        rect.min.x += missing.x;
        break;
    case FillFrom::bottom:
        rect.max.y -= missing.y;
        break;
    case FillFrom::top:
        rect.min.y += missing.y;
        break;
    }
    return rect;
}

} // namespace Engine
