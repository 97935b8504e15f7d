// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

namespace tarvelin::launcher {

struct ScreenArea {
    int width = 0;
    int height = 0;
};

// The part of the primary screen that the desktop's panels leave free, in the screen's own pixels,
// asked of the X server directly, as Qt's own X11 platform works it out (the RandR primary output,
// else the first one lit, cut to the window manager's work area). It costs a millisecond where an
// application object of Qt's costs fifteen. Nothing when the game would not run on X11 (no
// DISPLAY, a Wayland session, or QT_QPA_PLATFORM naming another platform) or the server cannot
// be reached: then Qt's own screen must be asked.
std::optional<ScreenArea> PrimaryScreenArea();

// Whether the game is sure to find no display: no platform named and no display at all, or X11
// and no X server answering (none named, or the one named is not there). A platform named other
// than X11 only Qt can look into: not missing. Costs a connection where an X server answers.
bool NoDisplayForTheGame();

}  // namespace tarvelin::launcher
