#pragma once
// Saves interrupted by SIGKILL: a forked child repeats a save for ever and is
// killed at a random moment (a fixed seed, so a failure replays); after each
// kill the test checks what is left on disk.
//
//   killDuringWrites({50, 7}, [&](int i) { setValue(i & 1); save(); },
//                    [&](int round) { EXPECT_TRUE(fileIsOldOrNew()) << round; });
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

struct KillRounds {
    int rounds = 50;
    unsigned seed = 1;
    int longestMicros = 40000;  // kills land anywhere from at once up to this late
};

inline void killDuringWrites(const KillRounds& plan, const std::function<void(int)>& writeOnce,
                             const std::function<void(int)>& checkAfterKill) {
    std::mt19937 random(plan.seed);
    std::uniform_int_distribution<int> delay(0, plan.longestMicros);
    for (int round = 0; round < plan.rounds; ++round) {
        const int wait = delay(random);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0) << "fork";
        if (child == 0) {
            for (int i = 0;; ++i) writeOnce(i);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(wait));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "round " << round << ": the child ended on its own (status " << status << ")";
        checkAfterKill(round);
    }
}
