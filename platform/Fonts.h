// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>

namespace tarvelin {

// The program's two type faces. "MS Sans Serif" and "Comic Sans MS" are not on Linux; Install()
// maps them once to installed look-alikes. Sizes are character heights in pixels, as the layouts
// give them.
namespace Fonts {

void Install();
QFont Sans(int pixelHeight);
QFont Comic(int pixelHeight);

}  // namespace Fonts

}  // namespace tarvelin
