/*
 * Sends each log line to a file, to the terminal unless it is plain information, and to the
 * listeners. One mutex guards the shared state, and Write releases it before calling listeners.
 */
#include "engine/core/Log.h"

#include "engine/core/Error.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

void LogException(const std::exception& exception) {
    Log::Write(Log::Type::Exception, exception.what());
}

namespace Log {
namespace {

constexpr std::streamoff MAX_FILE_BYTES = 1 << 20;

// Set during static initialization, which normally runs on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

struct State {
    std::mutex mutex;
    std::string path;
    std::ofstream file;
    std::vector<std::pair<Threads, Listener>> listeners;
};

// Never destroyed: a worker thread may still be writing while the process ends.
State& GetState() {
    static State& state = *new State;
    return state;
}

// The caller must hold the mutex.
void Append(State& state, const std::string& line) {
    if (!state.file.is_open())
        return;
    // The size is checked before writing, so a file may pass the limit by its last line. Renaming
    // replaces an older ".1", which leaves at most two files.
    if (state.file.tellp() > MAX_FILE_BYTES) {
        state.file.close();
        std::rename(state.path.c_str(), (state.path + ".1").c_str());
        state.file.open(state.path);
    }
    state.file << line << std::flush;
}

} // namespace

std::string_view NameOf(Type type) {
    constexpr std::array NAMES{"Error", "Assert", "Warning", "Log", "Exception"};
    return NAMES.at(static_cast<std::size_t>(type));
}

void Write(Type type, std::string_view message) {
    State& state = GetState();
    const std::string line = fmt::format("{}: {}\n", NameOf(type), message);
    std::unique_lock lock(state.mutex);
    Append(state, line);
    if (type != Type::Log)
        std::fputs(line.c_str(), stderr);
    // Listeners run from a copy, unlocked, because one that logs or adds a listener would
    // otherwise block on the mutex.
    const auto listeners = state.listeners;
    lock.unlock();

    for (const auto& [threads, listener] : listeners) {
        if (threads == Threads::Any || std::this_thread::get_id() == mainThread)
            listener(std::string(message), "", type);
    }
}

void OpenFile(const std::string& path) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.path = path;
    // Starting at the end lets tellp count what earlier runs wrote.
    state.file = std::ofstream(path, std::ios::app | std::ios::ate);
}

void AddListener(Threads threads, Listener listener) {
    State& state = GetState();
    const std::scoped_lock lock(state.mutex);
    state.listeners.emplace_back(threads, std::move(listener));
}

} // namespace Log
} // namespace Engine
