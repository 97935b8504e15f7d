// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's checker and the game it started: the game shows nothing until the verdict, goes
// on when the checker said go (or ended saying nothing), and takes the checker's exit code after
// a stop, once the checker has ended.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "CheckVerdict.h"

namespace tarvelin {
namespace {

// Runs `checker` in a child process with the pipe's writing end, as the launcher does, and waits
// for the verdict on this side.
std::optional<int> VerdictOf(const std::function<void(int)>& checker) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        checker(pipeEnds[1]);
        _exit(0);
    }
    close(pipeEnds[1]);
    setenv(CheckVerdictVariable, CheckVerdictValue(pipeEnds[0], child).c_str(), 1);
    const std::optional<int> verdict = AwaitCheckVerdict();
    EXPECT_EQ(std::getenv(CheckVerdictVariable), nullptr) << "not handed on";
    EXPECT_EQ(waitpid(child, nullptr, WNOHANG), -1) << "the checker was reaped";
    return verdict;
}

TEST(CheckVerdict, WithoutALauncherTheGameGoesOn) {
    unsetenv(CheckVerdictVariable);
    EXPECT_EQ(AwaitCheckVerdict(), std::nullopt);
    setenv(CheckVerdictVariable, "nonsense", 1);
    EXPECT_EQ(AwaitCheckVerdict(), std::nullopt);
    EXPECT_EQ(std::getenv(CheckVerdictVariable), nullptr);
}

TEST(CheckVerdict, GoLetsTheGameShow) {
    EXPECT_EQ(VerdictOf([](int fd) { SayGo(fd); }), std::nullopt);
}

TEST(CheckVerdict, StopEndsTheGameWithTheCheckersCodeOnceTheCheckerIsDone) {
    const std::optional<int> verdict = VerdictOf([](int fd) {
        SayStop(fd);
        _exit(3);  // when the teacher has closed the report
    });
    EXPECT_EQ(verdict, 3);
}

TEST(CheckVerdict, ACheckerThatEndsWithoutAWordLetsTheGameShow) {
    EXPECT_EQ(VerdictOf([](int) { _exit(9); }), std::nullopt);
}

}  // namespace
}  // namespace tarvelin
