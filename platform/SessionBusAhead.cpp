// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionBusAhead.h"

#include <QDBusConnection>

#include "AheadOfApplication.h"

namespace tarvelin {

SessionBusAhead::SessionBusAhead() {
    // Qt keeps the default connection for all who ask, whichever thread asked first.
    const auto open = [] { (void)QDBusConnection::sessionBus(); };
    if (!MayWorkAheadOfApplication()) return;
    // With no address the bus library forks the program to look for a bus. Forked while other
    // threads allocate, the child may find an allocator's lock held for ever (the sanitizers'
    // allocator has no guard for it); forked now, before any other thread of the program runs
    // and while the program is small, it is safe and cheap, and no page written later has to be
    // copied for the child.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        open();
    else
        opening_ = std::async(std::launch::async, open);
}

SessionBusAhead::~SessionBusAhead() { Wait(); }

void SessionBusAhead::Wait() {
    if (opening_.valid()) opening_.get();
}

}  // namespace tarvelin
