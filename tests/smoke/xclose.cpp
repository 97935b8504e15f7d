// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a top-level window on the screen by its title and asks it to close, as a user's click on the close box
// would (WM_DELETE_WINDOW). Exits 0 once asked, 2 if no such window came up in time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string Title(Display* display, Window window) {
    const Atom utf8Name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, utf8Name, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// The game's hidden windows bear its title too.
bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

Window Find(Display* display, Window parent, const std::string& title, int depth) {
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (Title(display, children[i]) == title && Viewable(display, children[i])) found = children[i];
        else if (depth > 0) found = Find(display, children[i], title, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: xclose TITLE SECONDS\n");
        return 64;
    }
    const std::string title = argv[1];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xclose: no display\n");
        return 2;
    }
    Window window = 0;
    while (!(window = Find(display, DefaultRootWindow(display), title, 2))) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "xclose: no window \"%s\"\n", title.c_str());
            return 2;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Give the program a moment to finish its first activation before it is asked to close.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
