// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvelin {

// The sizes in pixels of the icon's PNG files (assets/icons/tarvelin-SIZE.png), one for each size
// folder of the icon theme.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The one of them the windows carry.
constexpr int WindowIconSize = 64;

}  // namespace tarvelin
