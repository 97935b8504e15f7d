// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvelin {

// Makes the program's own files (its icons and beeps, under ":/") readable. They live in the
// assets' static library, which nothing pulls into a program unless a registration refers to it.
// Each part that reads them calls this first; a second call changes nothing.
void RegisterResources();

}  // namespace tarvelin
