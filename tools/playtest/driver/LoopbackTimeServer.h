#pragma once

#include "engine/core/Error.h"
#include "engine/core/Time.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <optional>
#include <thread>

// A time server on this machine. It answers every well-formed request with the first `replySize` bytes of a reply that
// carries `timestamp`: seconds since 1900 in the high half, the fraction in the low. Without a timestamp it tells
// the engine's wall clock, and with size 0 it stays silent. A `delay` holds back each answer, in real time, as a far or
// busy server would.
class LoopbackTimeServer {
public:
    explicit LoopbackTimeServer(std::optional<std::uint64_t> timestamp = {}, std::size_t replySize = 48,
                                std::chrono::milliseconds delay = {}) {
        socklen_t size = sizeof address;
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(descriptor, AsGeneric(address), size) != 0 || getsockname(descriptor, AsGeneric(address), &size) != 0)
            throw Engine::Error("cannot open a UDP port on loopback");
        worker = std::thread(&LoopbackTimeServer::Serve, this, timestamp, replySize, delay);
    }
    ~LoopbackTimeServer() {
        stopping = true;
        shutdown(descriptor, SHUT_RDWR);
        worker.join();
        close(descriptor);
    }

    std::string Address() const { return fmt::format("127.0.0.1:{}", ntohs(address.sin_port)); }
    int RequestCount() const { return requestCount; }

private:
    static sockaddr* AsGeneric(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    static std::uint64_t WallClockTimestamp() {
        using namespace std::chrono;
        const seconds sinceEra = floor<seconds>(Engine::Time::WallClock()) - sys_days(1900y / January / 1);
        return static_cast<std::uint64_t>(sinceEra.count()) << 32;
    }

    // Gives false when the server is closing meanwhile.
    bool Hold(std::chrono::milliseconds delay) const {
        const auto end = std::chrono::steady_clock::now() + delay;
        while (!stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !stopping;
    }

    void Serve(std::optional<std::uint64_t> timestamp, std::size_t replySize, std::chrono::milliseconds delay) {
        using Packet = std::array<std::uint8_t, 48>;
        Packet packet{};
        sockaddr_in client{};
        socklen_t size = sizeof client;
        while (recvfrom(descriptor, packet.data(), packet.size(), 0, AsGeneric(client), &size) == std::ssize(packet) &&
               packet == Packet{0x1B}) {
            ++requestCount;
            if (!Hold(delay))
                return;
            const std::uint64_t answer = timestamp.value_or(WallClockTimestamp());
            for (int i = 0; i < 8; ++i)
                packet[47 - i] = static_cast<std::uint8_t>(answer >> 8 * i);
            if (replySize > 0)
                sendto(descriptor, packet.data(), replySize, 0, AsGeneric(client), size);
        }
    }

    const int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    std::atomic<int> requestCount = 0;
    std::atomic<bool> stopping = false;
    std::thread worker;
};
