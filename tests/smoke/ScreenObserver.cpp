// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenObserver.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cmath>

// Each query asks the X server afresh over the one connection that the constructor opens and the
// destructor closes. XOpenDisplay returns null when no server can be reached, so Connected() must
// hold before any query is made. Withdrawn builds on Placed, while Opacity and HasState both fetch
// a window property, check the shape of the answer and free its data.
ScreenObserver::ScreenObserver() : display_(XOpenDisplay(nullptr)) {}

ScreenObserver::~ScreenObserver() {
    if (display_) XCloseDisplay(display_);
}

bool ScreenObserver::Composited() const {
    return XGetSelectionOwner(display_, XInternAtom(display_, "_NET_WM_CM_S0", False)) != None;
}

std::optional<QRect> ScreenObserver::Placed(unsigned long window) const {
    XWindowAttributes attributes;
    // IsViewable also requires every ancestor to be mapped, so a window inside an unmapped frame
    // has no place.
    if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) return std::nullopt;
    int x = 0, y = 0;
    Window child;
    // The attributes give x and y relative to the parent, which may be a window manager's frame,
    // so the window's own origin is translated to root coordinates.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

bool ScreenObserver::Withdrawn(unsigned long window) const {
    if (Placed(window)) return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    return parent == root;
}

QImage ScreenObserver::Grab(const QRect& area) const {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(), area.width(),
                              area.height(), AllPlanes, ZPixmap);
    QImage result(area.size(), QImage::Format_RGB32);
    // Without an image the result is black but keeps the requested size.
    if (!image) {
        result.fill(Qt::black);
        return result;
    }
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            result.setPixel(x, y, qRgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
        }
    XDestroyImage(image);
    return result;
}

int ScreenObserver::Opacity(unsigned long window) const {
    const Atom name = XInternAtom(display_, "_NET_WM_WINDOW_OPACITY", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    int value = 255;
    if (XGetWindowProperty(display_, window, name, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32) {
        // Xlib hands over format 32 items as longs, which may be 64 bits wide; the mask keeps the
        // 32 that count. 0x80000000 then scales to just above 127.5 and rounds to 128.
        const unsigned long raw = *reinterpret_cast<unsigned long*>(data) & 0xFFFFFFFFul;
        value = int(std::lround(raw * 255.0 / 0xFFFFFFFFul));
    }
    if (data) XFree(data);
    return value;
}

bool ScreenObserver::HasState(unsigned long window, const char* state) const {
    const Atom wanted = XInternAtom(display_, state, False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_STATE", False), 0, 1024, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* states = reinterpret_cast<const unsigned long*>(data);
        // An absent property comes back with format 0 and never gets here, so found stays false.
        found = std::find(states, states + count, wanted) != states + count;
    }
    if (data) XFree(data);
    return found;
}
