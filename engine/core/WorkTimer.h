#pragma once

#include <array>
#include <chrono>

namespace Engine {

// The kinds of work that make a frame slow the first time something is shown.
enum class Work { shapingText, drawingText, readingPictures, makingTextures, count };

// Sums, for each thread, the real time spent on each kind of work. A timer inside another takes its share out of the
// outer one's, so the sums never count a moment twice. The sums only grow: a reader compares two readings. They are
// for measuring the engine; nothing in the game's own timing reads them.
class WorkTimer {
public:
    explicit WorkTimer(Work work);
    ~WorkTimer();
    WorkTimer(const WorkTimer&) = delete;
    WorkTimer& operator=(const WorkTimer&) = delete;

    using Sums = std::array<double, static_cast<std::size_t>(Work::count)>;
    // In seconds, on the calling thread, up to the last timer that ended.
    static const Sums& Spent();

private:
    using Clock = std::chrono::steady_clock;

    void Stop(Clock::time_point now);

    Work work;
    Clock::time_point start;
    WorkTimer* outer;
};

} // namespace Engine
