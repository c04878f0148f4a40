#pragma once

#include <string_view>

namespace Desktop {

// A window's size in pixels.
struct WindowSize {
    static constexpr int SMALLEST_SIDE = 160;
    static constexpr int LARGEST_SIDE = 8192;

    int width = 720;
    int height = 1280;

    // From a text such as "720x1280". Throws Error.
    static WindowSize Parse(std::string_view text);
};

} // namespace Desktop
