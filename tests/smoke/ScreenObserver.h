// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QRect>
#include <X11/Xlib.h>
#include <optional>

// Looks at the X server through a connection of its own, as another program would: it sees only
// what the program under test has actually sent, never what still waits in its buffers.
class ScreenObserver {
public:
    ScreenObserver();
    ~ScreenObserver();
    ScreenObserver(const ScreenObserver&) = delete;
    ScreenObserver& operator=(const ScreenObserver&) = delete;

    bool Connected() const { return display_ != nullptr; }
    // Whether a compositing manager runs on the screen (it owns the _NET_WM_CM_S0 selection).
    bool Composited() const;

    // Where the window is on the screen, or nothing while it is not mapped.
    std::optional<QRect> Placed(unsigned long window) const;
    // Unmapped and handed back by the window manager (no longer inside its frame), so that it
    // can be shown again.
    bool Withdrawn(unsigned long window) const;
    // The screen's pixels in that rectangle, as the display shows them.
    QImage Grab(const QRect& area) const;
    // The window's _NET_WM_WINDOW_OPACITY as the server holds it, on the 0..255 scale; 255 when
    // the property is not set.
    int Opacity(unsigned long window) const;
    // Whether the window's _NET_WM_STATE, as the server holds it, holds that state.
    bool HasState(unsigned long window, const char* state) const;

private:
    Display* display_ = nullptr;
};
