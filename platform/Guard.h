// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <utility>

namespace tarvelin {

// Every entry into our code from Qt (a click, a tick, an activation, an event) passes through
// Guarded: an error raised inside stops the handler there, is shown by the error report, and the
// event loop goes on. No exception ever unwinds through Qt's frames.

// Shows the exception being handled in the error report; called only from inside a catch block.
void ReportCurrentException() noexcept;

template <class Handler>
void Guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportCurrentException();
    }
}

}  // namespace tarvelin
