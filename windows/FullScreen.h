// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>
#include <QString>

#include "Scale.h"

namespace tarvelin {

// The game covers the whole screen when it is started with TARVELIN_FULL_SCREEN=1 (what the
// launcher's «Во весь экран» passes); any other value, or none, gives the framed main window.
bool FullScreenAsked();

// The factor at which the main window's layout fills as much of the primary screen as it can,
// whole, with no frame. Needs the application object.
Scale FullScreenScale();

// What the host is told when F11 cannot put the main window's layout, at the game's factor, whole
// on a screen of that size, where the full screen's own factor would be `fitting`.
QString NoFullScreenText(const Scale& game, const Scale& fitting, QSize screen);

}  // namespace tarvelin
