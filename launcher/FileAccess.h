// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelin::launcher {

// A file in `folder` whose name is nearly `name`, as Windows makes them: a second extension that
// Explorer hides ("vopros.txt.txt"), another extension ("kor.png"), blanks around the name. The
// name as the folder holds it, or "".
std::string NearMissName(const std::string& folder, const std::string& name);

// What keeps the program from reading an existing file or folder, for the teacher, or "" when
// nothing does (or it does not exist).
std::string ReadProblem(const std::string& path);

}  // namespace tarvelin::launcher
