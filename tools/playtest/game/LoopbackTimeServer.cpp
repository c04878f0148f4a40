/*
 * Answers time requests over UDP from a thread that runs from the constructor to the destructor.
 * Serve overwrites the seconds in the packet it received and sends it back to its sender.
 */
#include "tools/playtest/game/LoopbackTimeServer.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

// The member hides the function of the same name, hence the leading colons.
LoopbackTimeServer::LoopbackTimeServer() : socket(::socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is left at 0, so the system picks a free one and getsockname tells which.
    if (bind(socket, generic, length) != 0 || getsockname(socket, generic, &length) != 0)
        throw Engine::Error("cannot open a port on loopback");
    port = ntohs(address.sin_port);
    worker = std::thread(&LoopbackTimeServer::Serve, this);
}

LoopbackTimeServer::~LoopbackTimeServer() {
    // Wakes the thread from recvfrom, which ends its loop; without this the join would wait for
    // ever. The descriptor is closed only after the thread is done with it.
    shutdown(socket, SHUT_RDWR);
    worker.join();
    close(socket);
}

std::string LoopbackTimeServer::Address() const {
    return fmt::format("127.0.0.1:{}", port);
}

void LoopbackTimeServer::Serve() const {
    using namespace std::chrono;
    constexpr sys_days ERA = 1900y / January / 1;
    constexpr std::size_t TRANSMIT_SECONDS_WORD = 10;

    std::array<std::uint32_t, 12> packet{};
    sockaddr client{};
    socklen_t length = sizeof client;
    while (recvfrom(socket, packet.data(), sizeof packet, 0, &client, &length) > 0) {
        // Word 10 starts at byte 40 of the 48 and holds whole seconds since 1900 in network byte
        // order.
        packet[TRANSMIT_SECONDS_WORD] =
            htonl(static_cast<std::uint32_t>(floor<seconds>(Engine::Time::WallClock() - ERA).count()));
        sendto(socket, packet.data(), sizeof packet, 0, &client, length);
    }
}
