// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelin::launcher {

// Where the programs are. Installed, `tarvelin-start` and the game `tarvelin` lie side by side
// (the programs' folder, bin/); the launcher's window and check are a private program of the
// package (libexec/tarvelin/tarvelin-start), started by the first. In the build tree each is
// found where it was built.

// The variable through which `tarvelin-start` tells its private program the programs' folder.
inline constexpr const char* ProgramsVariable = "TARVELIN_PROGRAMS";

// The folder of this process's own program, read from the kernel's link to it (as Qt itself
// does), so that it is known before any application object exists.
std::string OwnFolder();

// The programs' folder: ProgramsVariable where set, else the own program's folder.
std::string ProgramsFolder();

// A regular file that may be run.
bool IsProgram(const std::string& path);

// The game: in the programs' folder, else the one of the build tree, else "tarvelin" on the
// PATH. "" when there is none.
std::string FindGame(const std::string& programs);

// The sample game folder: ../share/tarvelin/sample beside the programs' folder when installed,
// else the source tree's sample/.
std::string FindSample(const std::string& programs);

// The private launcher program beside an installed `tarvelin-start`, else the build tree's. ""
// when there is none.
std::string FindPrivateLauncher(const std::string& programs);

}  // namespace tarvelin::launcher
