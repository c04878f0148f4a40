#include "engine/ui/ScrollBar.h"

#include "engine/scene/Fields.h"

namespace Engine {

static const Registration<ScrollBar> registration;

void ScrollBar::SetValue(float newValue) {
    // Written so that the 0 out of 0 of a list that just fits, which is not a number, counts as the start.
    value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    thumb->SetLocalPosition({glm::mix(from, to, value), thumb->LocalPosition().z});
}

void ScrollBar::DeclareFields(Fields& fields) {
    fields.Add("thumb", thumb);
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Add("value", value);
}

} // namespace Engine
