// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionBusAhead.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QStandardPaths>
#include <QStringList>
#include <sys/stat.h>

#include "AheadOfApplication.h"

namespace tarvelin {

namespace {

const char* const AddressVariable = "DBUS_SESSION_BUS_ADDRESS";

// The bus library looks for the session bus at the address in the environment, then at the
// runtime folder's socket, and asks dbus-launch for the X display's bus last (installed with
// dbus-x11; the library tries its own folder before the search path).
bool RuntimeFolderHasBus() {
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat status {};
    return !folder.isEmpty() && stat((folder + "/bus").constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

bool BusLauncherInstalled() {
    const QString launcher = QStringLiteral("dbus-launch");
    return !QStandardPaths::findExecutable(launcher).isEmpty() ||
           !QStandardPaths::findExecutable(launcher, {QStringLiteral("/usr/bin")}).isEmpty();
}

void Open() { (void)QDBusConnection::sessionBus(); }

// No bus to be had: the library would fork the program only to find dbus-launch missing. Given an
// address that cannot answer, it fails at once; Qt keeps the failed connection for all who ask,
// and the environment goes back as it was for whatever the program starts.
void OpenNone() {
    qputenv(AddressVariable, "unix:path=/nonexistent/tarvelin/no-session-bus");
    Open();
    qunsetenv(AddressVariable);
}

}  // namespace

SessionBusAhead::SessionBusAhead() {
    if (!MayWorkAheadOfApplication()) return;
    // Qt keeps the default connection for all who ask, whichever thread asked first.
    if (!qEnvironmentVariableIsEmpty(AddressVariable) || RuntimeFolderHasBus()) {
        opening_ = std::async(std::launch::async, Open);
    } else if (!BusLauncherInstalled()) {
        OpenNone();
    } else {
        // The bus library forks the program to ask dbus-launch. Forked while other threads
        // allocate, the child may find an allocator's lock held for ever (the sanitizers'
        // allocator has no guard for it); forked now, before any other thread of the program
        // runs and while the program is small, it is safe and cheap, and no page written later
        // has to be copied for the child.
        Open();
    }
}

SessionBusAhead::~SessionBusAhead() { Wait(); }

void SessionBusAhead::Wait() {
    if (opening_.valid()) opening_.get();
}

}  // namespace tarvelin
