#pragma once

#include "engine/core/DateTime.h"

#include <memory>

// One question to one time server, asked on a thread of its own. Destroying the request abandons it and never waits,
// not even for a name lookup.
class SntpRequest {
public:
    enum class State { Busy, Answered, Failed };

    // `server` is "host" or "host:port".
    SntpRequest(std::string server, float timeoutSeconds);
    ~SntpRequest();
    SntpRequest(const SntpRequest&) = delete;
    SntpRequest& operator=(const SntpRequest&) = delete;

    // A reply that is too short counts as a failure.
    State GetState() const;
    // Of a request that was answered: when the server sent its reply, in universal time.
    Engine::DateTime TransmitTime() const;

private:
    struct Exchange;

    std::shared_ptr<Exchange> exchange;
};
