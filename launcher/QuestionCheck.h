// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "Finding.h"

namespace tarvelin::launcher {

// The question file's part of the folder check: reads que/vopros.txt as the game does and tells what
// will break or show wrong, line by line.
// Runs with the game folder as the working directory.
// `Errors` finds every error the full check finds, and of the warnings leaves out what is measured
// on the game's fonts (texts too wide or too long for their labels, characters without a glyph):
// what is left needs neither fonts nor a screen, so the launcher can decide whether the game may
// start before it makes any application object.
enum class CheckScope { Everything, Errors };
void CheckQuestionFile(std::vector<Finding>& findings, CheckScope scope = CheckScope::Everything);

}  // namespace tarvelin::launcher
