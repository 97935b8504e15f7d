// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace tarvelin::launcher {

// What the command line asks for.
struct Invocation {
    enum class Mode {
        Window,   // no arguments: the launcher window
        Start,    // FOLDER: check it and start the game there when it has no error
        Sample,   // --sample: start the sample game
        Check,    // --check [FOLDER]: print the report of FOLDER (default: the current folder)
        Edit,     // --edit FOLDER: open the game editor on FOLDER
        Convert,  // --convert FOLDER: rewrite FOLDER's question file in an encoding the game reads
        Help,
        Version,
        Wrong,    // anything else: the usage goes to stderr
    };
    Mode mode = Mode::Window;
    std::string folder;
    std::string problem;  // for Wrong: what was wrong
    bool fullScreen = false;  // --full-screen, with FOLDER or --sample: the game over the whole screen
};

// The arguments without the program's name. "--" ends the options, so that a folder may begin
// with "-".
Invocation ParseArguments(const std::vector<std::string>& arguments);

// The --help text, in Russian.
std::string UsageText();
// The --version text: the version (the project's, as the package has it) and the licence; the
// launcher window's «О программе» shows the same.
std::string VersionText();

}  // namespace tarvelin::launcher
