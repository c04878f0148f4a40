#pragma once

#include <string>
#include <thread>

// A time server on this machine's loopback address, which tells the engine's wall clock to whoever asks.
class LoopbackTimeServer {
public:
    LoopbackTimeServer();
    ~LoopbackTimeServer();

    // As "Settings/TimeServers" spells it.
    std::string Address() const;

private:
    void Serve() const;

    int socket = -1;
    int port = 0;
    std::thread worker;
};
