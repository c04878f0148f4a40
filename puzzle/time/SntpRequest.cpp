#include "puzzle/time/SntpRequest.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>

namespace {

// The packet of RFC 4330. Its first byte says: no leap warning, version 3, from a client.
constexpr std::size_t PACKET_SIZE = 48;
constexpr std::uint8_t CLIENT_HEADER = 0x1B;
constexpr std::size_t TRANSMIT_SECONDS = 40;
constexpr std::size_t TRANSMIT_FRACTION = 44;
constexpr const char* NTP_PORT = "123";

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses LookUpIPv4(const std::string& server) {
    const std::size_t colon = server.find(':');
    const std::string port = colon == server.npos ? NTP_PORT : server.substr(colon + 1);
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const bool resolved = getaddrinfo(server.substr(0, colon).c_str(), port.c_str(), &wanted, &found) == 0;
    return {resolved ? found : nullptr, freeaddrinfo};
}

} // namespace

// All that the worker touches, so that it may outlive the request, and even main. The packet is the worker's until
// the state leaves Busy.
struct SntpRequest::Exchange {
    ~Exchange() {
        if (descriptor >= 0)
            close(descriptor);
    }

    bool Run(const std::string& server, float timeoutSeconds) {
        const Addresses address = LookUpIPv4(server);
        pollfd reply{descriptor, POLLIN, 0};
        return address && connect(descriptor, address->ai_addr, address->ai_addrlen) == 0 &&
               send(descriptor, packet.data(), packet.size(), MSG_NOSIGNAL) == std::ssize(packet) &&
               poll(&reply, 1, static_cast<int>(timeoutSeconds * 1000)) == 1 &&
               recv(descriptor, packet.data(), packet.size(), MSG_DONTWAIT) == std::ssize(packet);
    }

    std::uint64_t WordAt(std::size_t at) const {
        return std::uint64_t{packet[at]} << 24 | packet[at + 1] << 16 | packet[at + 2] << 8 | packet[at + 3];
    }

    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    std::array<std::uint8_t, PACKET_SIZE> packet{CLIENT_HEADER};
    std::atomic<State> state = State::Busy;
};

SntpRequest::SntpRequest(std::string server, float timeoutSeconds) : exchange(std::make_shared<Exchange>()) {
    std::thread([shared = exchange, server = std::move(server), timeoutSeconds] {
        shared->state = shared->Run(server, timeoutSeconds) ? State::Answered : State::Failed;
    }).detach();
}

SntpRequest::~SntpRequest() {
    // Wakes a worker that waits for the reply, and fails the send of one that is still looking up the name.
    shutdown(exchange->descriptor, SHUT_RDWR);
}

SntpRequest::State SntpRequest::GetState() const {
    return exchange->state;
}

Engine::DateTime SntpRequest::TransmitTime() const {
    const std::uint64_t milliseconds =
        exchange->WordAt(TRANSMIT_SECONDS) * 1000 + (exchange->WordAt(TRANSMIT_FRACTION) * 1000 >> 32);
    return Engine::DateTime(1900, 1, 1) + std::chrono::milliseconds(milliseconds);
}
