#include "engine/ui/ScrollBar.h"

#include "engine/draw/Widget.h"
#include "engine/scene/Fields.h"

namespace Engine {

static const Registration<ScrollBar> registration;

void ScrollBar::SetValue(float newValue) {
    // Written so that the 0 out of 0 of a list that just fits, which is not a number, counts as the start.
    value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    const Rect track = Object().Get<Widget>().LocalRect();
    const Vec2 direction = track.Size().y > track.Size().x ? Vec2(0, -1) : Vec2(1, 0);
    const Vec2 travel = (track.Size() - thumb->Size()) * direction;
    thumb->Object().SetLocalPosition({track.Center() + travel * (value - 0.5f), 0});
}

void ScrollBar::DeclareFields(Fields& fields) {
    fields.Add("thumb", thumb);
    fields.Add("value", value);
}

} // namespace Engine
