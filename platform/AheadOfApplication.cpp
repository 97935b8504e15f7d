// SPDX-License-Identifier: GPL-3.0-or-later
#include "AheadOfApplication.h"

#include <QThread>
#include <QtGlobal>

namespace tarvelin {

bool MayWorkAheadOfApplication() {
    // Qt's connection to the X server takes the desktop's start-up notice out of the environment
    // while the application object is made, and the work ahead reads the environment: then all
    // of it stays on one thread.
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID")) return false;
    // Qt takes the first thread that asks for its thread data for the main one; asked here first,
    // a thread that uses Qt ahead of the application object cannot become it.
    (void)QThread::currentThread();
    return true;
}

}  // namespace tarvelin
