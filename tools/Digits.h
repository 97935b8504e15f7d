// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Shapes.h"

// Bold digits 1 to 5 drawn with strokes, 11 pixels wide and 17 high, with the top-left corner
// of the digit's box at `origin`.
Shape Digit(int digit, Point origin);
