// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "Figures.h"
#include "IconSizes.h"

// The program's icon, drawn in a square of IconDesignSize units: a piece of the sea board with
// a golden question mark whose dot is a hit.
constexpr double IconDesignSize = 256;
using tarvelin::IconSizes;
std::vector<Layer> IconLayers();
