/*
 * Folds a running play time into a span of given length, by a mode that can be read from text.
 */
#include "engine/animation/WrapMode.h"

#include "engine/scene/Fields.h"

namespace Engine {

float WrapTime(WrapMode mode, float time, float length) {
    if (mode == WrapMode::once || length <= 0)
        return glm::clamp(time, 0.0f, length);
    if (mode == WrapMode::loop)
        return glm::mod(time, length);
    // With length 2, time 3 gives 2 - |3 - 2| = 1, on the way back.
    return length - std::abs(glm::mod(time, 2 * length) - length);
}

void ParseValue(std::string_view text, WrapMode& mode) {
    // The index is cast, so the names must keep the enumerators' order.
    mode = static_cast<WrapMode>(IndexOfName(text, {"once", "loop", "pingPong"}));
}

} // namespace Engine
