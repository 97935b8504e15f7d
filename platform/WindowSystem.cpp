// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvelin::WindowSystem {

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

namespace {
// An atom keeps its number for as long as the X server runs, so each name is asked for once per
// connection: a card's every showing would otherwise wait for three answers before its map.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    const auto key = std::make_pair(connection, std::string(name));
    if (const auto found = known.find(key); found != known.end()) return found->second;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    if (atom != XCB_ATOM_NONE) known.emplace(key, atom);
    return atom;
}

// The process id a window carries (Qt sets _NET_WM_PID on every window it shows), or 0.
long long ProcessOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    long long pid = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        pid = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE && !reply->override_redirect;
    std::free(reply);
    return viewable;
}

// The program's shown top-level windows, bottom to top: children of the root, or of the frames
// a window manager puts round them.
void FindWindows(xcb_connection_t* connection, xcb_window_t parent, int depth, long long pid, xcb_atom_t pidAtom,
                 std::vector<xcb_window_t>& found) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr);
    if (!tree) return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (ProcessOf(connection, children[i], pidAtom) == pid) {
            if (Viewable(connection, children[i])) found.push_back(children[i]);
        } else if (depth > 0) {
            FindWindows(connection, children[i], depth - 1, pid, pidAtom, found);
        }
    }
    std::free(tree);
}

}  // namespace

void Flush() {
    if (xcb_connection_t* connection = Connection()) xcb_flush(connection);
}

void SetOwner(QWidget& window, QWidget* owner) {
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    const auto id = xcb_window_t(window.winId());
    if (owner) {
        const auto ownerId = xcb_window_t(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &ownerId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
}

namespace {
constexpr std::array<const char*, 2> SkipStates{"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
}  // namespace

void PrepareSkipTaskbarAndPager() {
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    Atom(connection, "_NET_WM_STATE");
    for (const char* name : SkipStates) Atom(connection, name);
}

void SkipTaskbarAndPager(QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    // Written over, not read first (a round trip on the way to the map): a hidden window's states
    // are those of its last showing, which Qt sets again as it shows the window, and the window
    // manager as it maps it.
    std::array<xcb_atom_t, SkipStates.size()> states{};
    std::transform(SkipStates.begin(), SkipStates.end(), states.begin(),
                   [connection](const char* name) { return Atom(connection, name); });
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, std::uint32_t(states.size()),
                        states.data());
}

void KeepAbove(QWidget& window, bool above) {
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    // The state of a mapped window is changed by a message to the root window (EWMH).
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = above ? 1 : 0;  // add or remove
    message.data.data32[1] = Atom(connection, "_NET_WM_STATE_ABOVE");
    message.data.data32[3] = 1;  // asked by an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

std::optional<bool> Viewable(QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
    return Viewable(connection, xcb_window_t(window.winId()));
}

void MapAgain(QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection || !window.testAttribute(Qt::WA_WState_Created)) return;
    xcb_map_window(connection, xcb_window_t(window.winId()));
    xcb_flush(connection);
}

int BringToFront(long long processId) {
    xcb_connection_t* connection = Connection();
    if (!connection || processId <= 0) return 0;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::vector<xcb_window_t> windows;
    FindWindows(connection, root, 2, processId, Atom(connection, "_NET_WM_PID"), windows);
    const xcb_atom_t activate = Atom(connection, "_NET_ACTIVE_WINDOW");
    for (const xcb_window_t window : windows) {
        // Without a window manager the window is raised and given the keyboard directly.
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        // A window manager is asked as a taskbar asks it (source 2), which it does not refuse.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = activate;
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    if (!windows.empty()) xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, windows.back(), XCB_CURRENT_TIME);
    xcb_flush(connection);
    return static_cast<int>(windows.size());
}

}  // namespace tarvelin::WindowSystem
