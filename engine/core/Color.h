/*
 * Holds a color as four floats, makes it from bytes, mixes it and turns single channels back into
 * bytes.
 */
#pragma once

#include <cmath>

namespace Engine {

// Channels from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    bool operator==(const Color&) const = default;
};

// Clamps before scaling, so 1.5 gives 255. NaN fails the first comparison and gives 0.
inline unsigned char ToByte(float channel) {
    return channel > 0 ? static_cast<unsigned char>(std::lround((channel < 1 ? channel : 1) * 255)) : 0;
}

inline Color Lerp(Color from, Color to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace Engine
