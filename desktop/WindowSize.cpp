#include "desktop/WindowSize.h"

#include "engine/core/Error.h"

#include <charconv>

namespace Desktop {
namespace {

bool ReadSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= WindowSize::SMALLEST_SIDE &&
           side <= WindowSize::LARGEST_SIDE;
}

} // namespace

WindowSize WindowSize::Parse(std::string_view text) {
    const std::size_t cross = text.find('x');
    WindowSize size;
    if (cross == text.npos || !ReadSide(text.substr(0, cross), size.width) ||
        !ReadSide(text.substr(cross + 1), size.height)) {
        throw Engine::Error("'{}' is not a size such as 720x1280, with each side from {} to {}", text, SMALLEST_SIDE,
                            LARGEST_SIDE);
    }
    return size;
}

} // namespace Desktop
