#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

// Runs `body` in a forked child, which prints its own failures and ends without unwinding the test. The child fails
// only by what `body` finds: a failure that the test had before the fork is the parent's.
inline pid_t StartChild(const std::function<void()>& body) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child > 0)
        return child;
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int partsBefore = result.total_part_count();
    try {
        body();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "in the child process: " << error.what();
    }
    bool failed = false;
    for (int part = partsBefore; part < result.total_part_count(); ++part)
        failed = failed || result.GetTestPartResult(part).failed();
    std::fflush(nullptr);
    _exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

// Plays `launch` to its end in a process of its own, so that nothing of it is left but what it saved. Its failures fail
// the test. It must come before the test's own Driver:
//
//     TemporaryFolder save;
//     EarlierLaunch([&] { Driver game({.folder = save.Path()}); ... });
//     Driver game({.folder = save.Path()});
inline void EarlierLaunch(const std::function<void()>& launch) {
    int status = 0;
    waitpid(StartChild(launch), &status, 0);
    if (WIFSIGNALED(status))
        FAIL() << "the earlier launch died of signal " << WTERMSIG(status);
    ASSERT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the earlier launch failed";
}
