// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvelin::launcher {

// The game's program: in the programs' folder (an installed pair, ProgramPlaces.h), else the one
// of the build tree the launcher was built in, else "tarvelin" on the PATH. "" when there is none.
QString GameProgram();

// The sample game folder: ../share/tarvelin/sample beside the programs' folder when installed,
// else the source tree's sample/.
QString SampleFolder();

}  // namespace tarvelin::launcher
