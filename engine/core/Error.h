#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

// A broken contract or a resource that cannot be used. The message is one line, and names what was asked for.
class Error : public std::runtime_error {
public:
    template <class... Arguments>
    explicit Error(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

// While one of these lives, Guard lets exceptions through: during start-up, and for the whole of a headless run.
class FatalErrors {
public:
    FatalErrors() { ++count; }
    ~FatalErrors() { --count; }
    FatalErrors(const FatalErrors&) = delete;
    FatalErrors& operator=(const FatalErrors&) = delete;

    static bool AreOn() { return count > 0; }

private:
    static inline int count = 0;
};

void LogException(const std::exception& exception);

// How the frame loop calls into the game: an exception that escapes is logged, and the loop goes on.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        if (FatalErrors::AreOn())
            throw;
        LogException(exception);
    }
}

} // namespace Engine
