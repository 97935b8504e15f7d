// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace tarvelin::launcher {

// How the game shows itself: framed at one factor for all its windows, or over the whole screen,
// where the game takes the largest factor at which its main window fits that screen.
struct GameLook {
    double scale = 1.0;
    bool fullScreen = false;
};

// The environment the game starts with ("NAME=value" each): the given one, with every window
// scaled by the one factor (QT_SCALE_FACTOR) or, full screen, TARVELIN_FULL_SCREEN=1 in its place.
// The platform's own scaling is switched off, so that the factor alone decides. The launcher's own
// variables (where its programs are) stay behind: the game gets the environment of the session.
std::vector<std::string> GameEnvironment(std::vector<std::string> variables, GameLook look);

// This process's environment, "NAME=value" each.
std::vector<std::string> OwnEnvironment();

// Replaces this process by the program, with the folder (the file system's bytes) as its working
// directory and that environment: its exit code is then this process's. Returns only when the
// program could not be started, back in the working directory it was called in.
void ExecIn(const std::string& folder, const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment);

}  // namespace tarvelin::launcher
