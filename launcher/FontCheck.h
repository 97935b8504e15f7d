// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "Finding.h"

namespace tarvelin::launcher {

// The fonts' part of the folder check: each of the game's type faces, as this computer resolves
// it (fontconfig's fallbacks included), must draw Russian letters and digits; without such a
// font the game shows every text as empty boxes. False when it found so.
bool CheckFonts(std::vector<Finding>& findings);

}  // namespace tarvelin::launcher
