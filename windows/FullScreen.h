// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Scale.h"

namespace tarvelin {

// The game covers the whole screen when it is started with TARVELIN_FULL_SCREEN=1 (what the
// launcher's «Во весь экран» passes); any other value, or none, gives the framed main window.
bool FullScreenAsked();

// The factor at which the main window's layout fills as much of the primary screen as it can,
// whole, with no frame. Needs the application object.
Scale FullScreenScale();

}  // namespace tarvelin
