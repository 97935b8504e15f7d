// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameHandOver.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "ProgramPlaces.h"
#include "WorkingFolder.h"

// Prepares an environment as a list of strings and replaces the running process with another
// program. A caller takes OwnEnvironment(), may pass it through GameEnvironment(), and gives the
// result to ExecIn(), which turns the strings into the null-terminated pointer arrays execve()
// expects.
extern char** environ;

namespace tarvelin::launcher {

namespace {

bool Names(std::string_view variable, std::string_view name) {
    // The "=" must follow at once, so QT_SCALE_FACTOR does not match
    // "QT_SCALE_FACTOR_ROUNDING_POLICY=Round". The size test comes first to keep the index in
    // range.
    return variable.size() > name.size() && variable.substr(0, name.size()) == name && variable[name.size()] == '=';
}

// The pointers lead into the given strings, which must outlive them unchanged.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::vector<std::string> GameEnvironment(std::vector<std::string> variables, GameLook look) {
    // Inherited values go first, duplicates too, so an old TARVELIN_FULL_SCREEN cannot reach a
    // framed game.
    for (const char* name : {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                             "QT_SCALE_FACTOR", "TARVELIN_FULL_SCREEN", "QT_ENABLE_HIGHDPI_SCALING", ProgramsVariable})
        variables.erase(std::remove_if(variables.begin(), variables.end(),
                                       [name](const std::string& variable) { return Names(variable, name); }),
                        variables.end());
    variables.push_back("QT_ENABLE_HIGHDPI_SCALING=0");
    if (look.fullScreen) {
        variables.push_back("TARVELIN_FULL_SCREEN=1");
    } else {
        char factor[32];
        // Four significant digits: 1.33333 becomes "1.333", 1.5 stays "1.5".
        std::snprintf(factor, sizeof factor, "%.4g", look.scale);
        variables.push_back(std::string("QT_SCALE_FACTOR=") + factor);
    }
    return variables;
}

std::vector<std::string> OwnEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; variable && *variable; ++variable) variables.emplace_back(*variable);
    return variables;
}

void ExecIn(const std::string& folder, const std::string& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment) {
    // Copies, because execve() takes pointers to non-const characters.
    std::vector<std::string> argumentTexts = arguments, variableTexts = environment;
    const std::vector<char*> argv = Pointers(argumentTexts), envp = Pointers(variableTexts);
    // Left again (back where we were, to report the failure) only when the program did not start.
    const WorkingFolder inside(folder);
    if (!inside.Entered()) return;
    std::fflush(nullptr);  // what was printed before comes before the program's own output
    execve(program.c_str(), argv.data(), envp.data());
}

}  // namespace tarvelin::launcher
