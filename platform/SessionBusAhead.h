// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <future>

namespace tarvelin {

// Opens the desktop's session bus on a thread of its own while the application object is made.
// Qt's accessibility bridge opens it at the first text a window is given and waits there for the
// connection (on a desktop a few round trips to the bus; with no bus, as under a bare X server,
// the bus library tries to start one by forking the program, which is dearer the later it comes);
// opened ahead, the bridge finds it open. Made in main before the application object; going, it
// waits for the connection to be made.
class SessionBusAhead {
public:
    SessionBusAhead();
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

    void Wait();  // until the connection is made or found impossible

private:
    std::future<void> opening_;
};

}  // namespace tarvelin
