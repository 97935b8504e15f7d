// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "IconSizes.h"

namespace tarvelin {

// The icon the windows carry (icons/tarvelin-WindowIconSize.png) as ARGB words, not premultiplied,
// row after row: taken from the PNG file when the program is built, so that start-up decodes no
// PNG to show it.
extern const std::uint32_t WindowIconPixels[WindowIconSize * WindowIconSize];

}  // namespace tarvelin
