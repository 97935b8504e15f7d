// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckVerdict.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tarvelin {

namespace {

constexpr char Stop = 'S';

// The checker's exit code once it has ended; 1 when it was killed.
int ExitCodeOf(pid_t checker) {
    int status = 0;
    while (waitpid(checker, &status, 0) < 0)
        if (errno != EINTR) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

std::string CheckVerdictValue(int fd, pid_t checker) { return std::to_string(fd) + ":" + std::to_string(checker); }

void SayGo(int fd) { close(fd); }

void SayStop(int fd) {
    while (write(fd, &Stop, 1) < 0 && errno == EINTR) {
    }
}

std::optional<int> TakeCheckerVerdictFd() {
    const char* value = std::getenv(CheckerVerdictVariable);
    if (!value) return std::nullopt;
    int fd = -1;
    char rest = 0;
    const bool named = std::sscanf(value, "%d%c", &fd, &rest) == 1 && fd >= 0;
    unsetenv(CheckerVerdictVariable);
    return named ? std::optional<int>(fd) : std::nullopt;
}

std::optional<int> AwaitCheckVerdict() {
    const char* value = std::getenv(CheckVerdictVariable);
    if (!value) return std::nullopt;
    int fd = -1;
    long checker = 0;
    const bool named = std::sscanf(value, "%d:%ld", &fd, &checker) == 2 && fd >= 0 && checker > 0;
    unsetenv(CheckVerdictVariable);  // not handed on to anything the game starts
    if (!named) return std::nullopt;
    char said = 0;
    ssize_t got = 0;
    while ((got = read(fd, &said, 1)) < 0 && errno == EINTR) {
    }
    close(fd);
    const int code = ExitCodeOf(static_cast<pid_t>(checker));  // a checker that said go ends at once
    if (got == 1 && said == Stop) return code;
    return std::nullopt;
}

}  // namespace tarvelin
