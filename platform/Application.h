// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Scale.h"

class QApplication;

namespace tarvelin {

// Sets the application up as the forms expect it: one style on every desktop, the type faces
// mapped, and hiding windows never ending the program (only closing the main window does). The
// text of what the windows do not lay out themselves (the error report) grows with the scale.
void PrepareApplication(QApplication& app, const Scale& scale = Scale());

}  // namespace tarvelin
