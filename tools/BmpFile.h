// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "Canvas.h"

// Writes the canvas as an uncompressed 24-bit BMP file (bottom-up rows, 4-byte row padding).
void WriteBmp(const Canvas& canvas, const std::string& path);
