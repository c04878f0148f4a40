#pragma once

#include "engine/core/DateTime.h"

// The game's own tracing, which is switched off: every call is cheap and silent.
namespace LogWrapper {

inline void Log(std::string_view /*msg*/) {}
inline void Log(Engine::DateTime /*date*/) {}
inline void LogError(std::string_view /*msg*/) {}

} // namespace LogWrapper
