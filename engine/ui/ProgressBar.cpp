#include "engine/ui/ProgressBar.h"

#include "engine/draw/Sprite.h"
#include "engine/scene/Fields.h"

namespace Engine {

static const Registration<ProgressBar> registration;

float ProgressBar::Value() const {
    return value;
}

void ProgressBar::SetValue(float newValue) {
    // Written so that 0 out of 0, which is not a number, counts as empty.
    value = newValue > 0 ? std::min(newValue, 1.0f) : 0;
    if (fullSize == Vec2(0))
        fullSize = foreground->Size();
    if (value > 0)
        foreground->SetSize({fullSize.x * value, fullSize.y});
    foreground->Show(value > 0);
}

void ProgressBar::DeclareFields(Fields& fields) {
    fields.Add("foreground", foreground);
    fields.Add("value", value);
    fields.Add("fullSize", fullSize);
}

void ProgressBar::OnCreated() {
    SetValue(value);
}

} // namespace Engine
