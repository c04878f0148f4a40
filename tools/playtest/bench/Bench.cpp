/*
 * Measures pieces of work by the steady clock, keeps the times in milliseconds, and prints a
 * figure drawn from them beside its target. Frames are timed by wrapping the driver's frame
 * function while a given action plays the game.
 */
#include "tools/playtest/bench/Bench.h"

#include "engine/draw/Renderer.h"

#include <algorithm>
#include <numeric>

namespace Bench {

void Report(std::string_view what, double value, const Target& target, std::string_view remark) {
    // The unrounded value is judged: 1.004 against at most 1 prints as 1.00 and is still missed.
    const bool met = target.kind == Target::AtMost ? value <= target.value : value >= target.value;
    fmt::print("{:<46}{:>7.{}f} {:<4}{} {:<5}{:<8}{}\n", what, value, std::abs(value) < 10 ? 2 : 0, target.unit,
               target.kind == Target::AtMost ? "at most " : "at least", target.value, met ? "met" : "MISSED", remark);
    std::fflush(stdout);
}

void Draw() {
    Engine::Renderer::BuildFrame();
    Engine::Renderer::DrawFrame();
    Engine::Renderer::Present();
}

void Timings::Time(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

void Timings::TimeFrames(Driver& game, Drawing drawing, const Action& play) {
    game.WrapFrames([this, drawing](const Action& frame) {
        Time([&] {
            frame();
            drawing == Drawing::Pixels ? Draw() : Engine::Renderer::BuildFrame();
        });
    });
    play();
    // The wrapper holds a pointer to this object, which may go before the game does, so it is
    // taken off again.
    game.WrapFrames({});
}

double Timings::Percentile(int percent) const {
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    // The index rounds down: of four times the median is the second, 3 * 50 / 100 = 1. With no
    // times at all, at() throws.
    return sorted.at((sorted.size() - 1) * percent / 100);
}

double Timings::Mean() const {
    return std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
}

std::string Timings::Spread() const {
    return fmt::format("median {:.2f} ms, slowest {:.2f} ms, of {}", Median(), Slowest(), times.size());
}

} // namespace Bench
