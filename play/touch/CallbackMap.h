#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Handle.h"

#include <unordered_map>

// At most one callback for each of the objects or colliders that a finger can touch.
template <class Target, class... Parameters>
class CallbackMap {
public:
    using Callback = std::function<void(Parameters...)>;

    // A target that has a callback keeps it.
    void Add(Target& target, Callback callback) { callbacks.try_emplace(target, std::move(callback)); }
    void Remove(Target& target) { callbacks.erase(target); }
    bool Has(Target* target) const { return target && callbacks.contains(target); }

    // Does nothing for a target without a callback.
    void Call(Target* target, Parameters... arguments) const {
        if (Has(target))
            Engine::Call(callbacks.at(target), arguments...);
    }

private:
    std::unordered_map<Engine::Handle<Target>, Callback> callbacks;
};
