#pragma once

#include <atomic>
#include <future>
#include <vector>

namespace PuzzleGen {

// Calls work(index) for every index below count, each on the first of the threads to come free, and waits for them all.
// What a call throws is thrown here.
template <typename Work>
void ParallelFor(std::size_t count, int threads, Work work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(threads);
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
    for (auto& worker : workers)
        worker.get();
}

} // namespace PuzzleGen
