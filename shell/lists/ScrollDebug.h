#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

// The lists' lines in the log.
namespace ScrollDebug {

inline std::string Describe(Engine::Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}

inline std::string Describe(const Engine::Rect& r) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f}, {:.1f})", r.Center().x, r.Center().y, r.Size().x, r.Size().y);
}

// The placeholders take vectors and rectangles.
template <class... Values>
void Log(std::string_view text, const Values&... values) {
    Engine::Log::Info("[ScrollDebug] " + fmt::format(fmt::runtime(text), Describe(values)...));
}

} // namespace ScrollDebug
