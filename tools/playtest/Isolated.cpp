/*
 * Forks a child for each job, up to atOnce at a time, and gathers the exit statuses. A failed job
 * does not stop the others; their names are collected for one error at the end.
 */
#include "tools/playtest/Isolated.h"

#include "engine/core/Error.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace {

[[noreturn]] void RunAsChild(const IsolatedJob& job) {
    int status = EXIT_SUCCESS;
    try {
        job.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", job.name, error.what());
        status = EXIT_FAILURE;
    }
    // _exit leaves out the parent's exit handlers and static destructors, but also the flushing of
    // stdio, so that is done here.
    std::fflush(nullptr);
    _exit(status);
}

} // namespace

void RunIsolated(const std::vector<IsolatedJob>& jobs, int atOnce) {
    std::map<pid_t, std::string> running;
    std::string failed;
    for (auto next = jobs.begin(); next != jobs.end() || !running.empty();) {
        if (next != jobs.end() && std::ssize(running) < atOnce) {
            // Text still in a buffer would be copied into the child and printed twice.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0)
                throw Engine::Error("cannot start a process for {}", next->name);
            if (child == 0)
                RunAsChild(*next);
            running[child] = next++->name;
        } else if (int status = 0; const auto ended = running.extract(wait(&status))) {
            if (status != 0)
                failed += " " + ended.mapped();
        }
    }
    if (!failed.empty())
        throw Engine::Error("failed:{}", failed);
}
