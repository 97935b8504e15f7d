// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "Raster.h"

// Writes the picture as a PNG file: 8-bit RGBA, no interlacing, compressed with zlib.
void WritePng(const RgbaPicture& picture, const std::string& path);
