// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "Figures.h"

// The program's icon, drawn in a square of IconDesignSize units: a piece of the sea board with
// a golden question mark whose dot is a hit.
constexpr double IconDesignSize = 256;
// The sizes in pixels of the icon's PNG files, one for each size folder of the icon theme.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
std::vector<Layer> IconLayers();
