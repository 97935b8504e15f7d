// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "Finding.h"

namespace tarvelin::launcher {

// The question file's part of the folder check: reads que/vopros.txt as the game does and tells what
// will break or show wrong, line by line.
// Runs with the game folder as the working directory.
void CheckQuestionFile(std::vector<Finding>& findings);

}  // namespace tarvelin::launcher
