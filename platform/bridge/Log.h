/*
 * Formats a message, puts the header in front and passes it to the engine's log. D, W and E differ
 * only in the level they give to Write, which alone tests the flag.
 */
#pragma once

#include "engine/core/Log.h"

#include <fmt/core.h>

// The publisher layer's lines in the log: marked with its header, and all switched off by one flag.
namespace PellanArt::Log {

inline constexpr std::string_view HEADER = "PA";

inline bool Enabled = true;

template <class... Arguments>
void Write(Engine::Log::Type type, fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    // The flag is tested before any formatting, though the caller's arguments are evaluated
    // regardless. The message is formatted first and then inserted as plain text, so braces in a
    // logged JSON text do no harm: D("got {}", 5) writes "[PA] got 5".
    if (Enabled)
        Engine::Log::Write(type,
                           fmt::format("[{}] {}", HEADER, fmt::format(format, std::forward<Arguments>(arguments)...)));
}

template <class... Arguments>
void D(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Engine::Log::Type::Log, format, std::forward<Arguments>(arguments)...);
}

template <class... Arguments>
void W(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Engine::Log::Type::Warning, format, std::forward<Arguments>(arguments)...);
}

template <class... Arguments>
void E(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Engine::Log::Type::Error, format, std::forward<Arguments>(arguments)...);
}

} // namespace PellanArt::Log
