// SPDX-License-Identifier: GPL-3.0-or-later
#include "Resources.h"

#include <QtGlobal>

// Qt's macro must stand outside any namespace; it registers the same data only once.
static void RegisterAssets() { Q_INIT_RESOURCE(assets); }

namespace tarvelin {

void RegisterResources() { RegisterAssets(); }

}  // namespace tarvelin
