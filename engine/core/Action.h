#pragma once

#include <functional>
#include <utility>

// What to do next: a button's click, a popup's close, the next step of a chain.
using Action = std::function<void()>;

namespace Engine {

// Calls `callback` if it is set. It is taken by copy, so it may replace or destroy the variable it came from.
template <class... Parameters, class... Arguments>
void Call(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace Engine
