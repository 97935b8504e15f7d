// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>

namespace tarvelin {

// The program's two type faces. "MS Sans Serif" and "Comic Sans MS" are not on Linux; Install()
// maps them once to installed look-alikes. Sizes are character heights in pixels, as the layouts
// give them.
namespace Fonts {

// Before the program's first text: the font configuration it makes is the one Qt then uses.
void Install();
// Begins Install's work on a thread of its own, to be finished by Install: loading fontconfig's
// configuration takes longer than making the application object, and needs nothing of it. Called
// before the application object exists, after the environment is set as the program leaves it.
void StartInstalling();
QFont Sans(int pixelHeight);
QFont Comic(int pixelHeight);

}  // namespace Fonts

}  // namespace tarvelin
