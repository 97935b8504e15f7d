// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelin::launcher {

// Why reading or writing a file failed (its errno), as a phrase for the teacher: the reasons met
// most in Russian, the system's own words for the rest. What the message around it says tells
// which file and whether it was read or written. One table for every file the launcher touches.
std::string FileProblem(int error);

}  // namespace tarvelin::launcher
