// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDBusConnection>

namespace tarvelin {

// A connection to the session bus of its own, opened by the tests' main after the one opened
// ahead and before the application object.
void OpenProbe();
QDBusConnection Probe();

}  // namespace tarvelin
