// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <future>

namespace tarvelin {

// Opens the desktop's session bus ahead of Qt's accessibility bridge, which opens it at the first
// text a window is given and waits there for the connection: on a desktop a few round trips to
// the bus, opened here on a thread of its own while the application object is made. With no bus
// named (as under a bare X server) the bus library tries to start one by forking the program,
// which is dearer the more the program has written: that is done at once, before any other
// thread. Made at the start of main; going, it waits for the connection to be made.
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
