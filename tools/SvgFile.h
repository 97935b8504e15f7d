// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "Figures.h"

// Writes the layers, given in a square of designSize units, as a scalable SVG picture.
void WriteSvg(const std::vector<Layer>& layers, double designSize, const std::string& path);
