#pragma once

#include <functional>
#include <vector>

// A list of listeners that stay for good. One that is added while the relay is being raised waits for the next time.
template <class... Parameters>
class Relay {
public:
    using Listener = std::function<void(Parameters...)>;

    void Add(Listener listener) {
        if (listener)
            listeners.push_back(std::move(listener));
    }

    void Raise(Parameters... arguments) const {
        for (const Listener& listener : std::vector(listeners))
            listener(arguments...);
    }

private:
    std::vector<Listener> listeners;
};
