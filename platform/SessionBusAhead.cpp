// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionBusAhead.h"

#include <QDBusConnection>

#include "AheadOfApplication.h"

namespace tarvelin {

SessionBusAhead::SessionBusAhead() {
    // Qt keeps the default connection for all who ask, whichever thread asked first.
    if (MayWorkAheadOfApplication())
        opening_ = std::async(std::launch::async, [] { (void)QDBusConnection::sessionBus(); });
}

SessionBusAhead::~SessionBusAhead() { Wait(); }

void SessionBusAhead::Wait() {
    if (opening_.valid()) opening_.get();
}

}  // namespace tarvelin
