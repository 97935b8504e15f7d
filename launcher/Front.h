// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "Arguments.h"
#include "GameHandOver.h"
#include "ScreenArea.h"
#include "SmallFile.h"

namespace tarvelin::launcher {

// tarvelin-start is a small program without Qt (the front): started with a game folder it hands
// the teacher over to the game at once, with the folder's check running beside the game in the
// launcher's private program, so that the teacher waits for no loading of Qt before the game's
// own. Everything else (the window, the check, the editor, the conversion, a wrong command line)
// and everything unusual on the way to the game is the private program's, with the same command
// line: its answers stay what they are.

// What the front asks of the machine, each only when it needs it.
class FrontSurroundings {
public:
    virtual ~FrontSurroundings() = default;
    virtual std::optional<std::string> Variable(const char* name) const = 0;
    virtual SmallFile SettingsFile() const = 0;
    virtual std::string Game() const = 0;    // "" when there is none
    virtual std::string Sample() const = 0;  // the sample game's folder
    virtual bool CanEnter(const std::string& folder) const = 0;
    // The primary screen's free area, as the game on X11 will find it; nothing elsewhere.
    virtual std::optional<ScreenArea> Screen() const = 0;
    // Whether the game is sure to find no display (ScreenArea.h).
    virtual bool NoDisplay() const = 0;
};

// The game to start, where, how, and what to tell the teacher first ("" when nothing).
struct HandOverPlan {
    std::string game;
    std::string folder;
    GameLook look;
    std::string warning;
};

// The hand-over the front makes itself, for FOLDER or --sample (with --full-screen or not); nothing
// when the private program is to answer: any other use, no game, a folder that cannot be entered,
// a settings file that is unusual (not a small regular file, a value the launcher does not write),
// a variable or setting of the factor that is not plain text, no X11 screen to fit the game to, or,
// full screen, no display at all (the private program says so under the name the teacher typed).
std::optional<HandOverPlan> PlanHandOver(const Invocation& call, const FrontSurroundings& around);

}  // namespace tarvelin::launcher
