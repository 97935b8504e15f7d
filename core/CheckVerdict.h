// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <sys/types.h>

namespace tarvelin {

// The launcher starts the game at once and checks the game folder meanwhile, in a process of its
// own (the checker, a child of the game's process); the game makes its windows but shows none of
// them until the checker's verdict. The checker ends at once when the folder has no error; with
// an error it says so, shows the teacher the report, and the game ends with the checker's exit
// code without ever showing a window. The game finds the verdict's pipe and the checker through
// this variable of its environment, "FD:PID".
inline constexpr const char* CheckVerdictVariable = "TARVELIN_CHECK_VERDICT";
std::string CheckVerdictValue(int fd, pid_t checker);

// The checker's side. Go: the game may show (ends the checker's part of the pipe). Stop: the
// folder has errors; the checker then reports them and ends when the teacher is done.
void SayGo(int fd);
void SayStop(int fd);

// The checker's own pipe end, when the checker is a program of its own started for the game: its
// descriptor in this variable of the checker's environment.
inline constexpr const char* CheckerVerdictVariable = "TARVELIN_VERDICT_FD";
// The checker's side: the descriptor named in the environment (the variable is removed, so that
// nothing the checker starts takes it for its own); nothing when this is no checker.
std::optional<int> TakeCheckerVerdictFd();

// The game's side: waits for the verdict named in the environment (and removes the variable).
// Nothing when the game may show its windows: no checker, or it said go. With stop, waits until
// the checker has ended and gives its exit code, which is then the game's.
std::optional<int> AwaitCheckVerdict();

}  // namespace tarvelin
