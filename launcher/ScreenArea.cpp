// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenArea.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tarvelin::launcher {

namespace {

// A reply of libxcb, freed with free().
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply, &std::free);
}

// A rectangle in the screen's pixels; empty where it has no width or height.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

Rect Intersected(const Rect& a, const Rect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// Set, even to an empty text, as Qt tells a variable that is set.
bool IsSet(const char* name) { return std::getenv(name) != nullptr; }

bool PlatformNamed() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform && *platform;
}

bool GameWouldUseX11() {
    if (PlatformNamed()) return std::strncmp(std::getenv("QT_QPA_PLATFORM"), "xcb", 3) == 0;
    return IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// The connection to the X server the game would use, with the number of its screen.
Connection ConnectToX(int& screen) { return Connection(xcb_connect(nullptr, &screen), &xcb_disconnect); }

xcb_screen_t* NthScreen(xcb_connection_t* connection, int number) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem > 0; --number, xcb_screen_next(&screens))
        if (number == 0) return screens.data;
    return nullptr;
}

// The geometry of an output that is lit, or an empty rectangle.
Rect OutputGeometry(xcb_connection_t* connection, xcb_randr_output_t output) {
    const auto info = Own(xcb_randr_get_output_info_reply(
        connection, xcb_randr_get_output_info(connection, output, XCB_CURRENT_TIME), nullptr));
    if (!info || info->crtc == XCB_NONE) return {};
    const auto crtc = Own(xcb_randr_get_crtc_info_reply(
        connection, xcb_randr_get_crtc_info(connection, info->crtc, XCB_CURRENT_TIME), nullptr));
    if (!crtc) return {};
    return {crtc->x, crtc->y, crtc->width, crtc->height};
}

// The primary output's geometry; the first lit output's when none is primary; the whole root
// window's without RandR.
Rect PrimaryGeometry(xcb_connection_t* connection, const xcb_screen_t& screen) {
    const Rect whole{0, 0, screen.width_in_pixels, screen.height_in_pixels};
    const auto version =
        Own(xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 3), nullptr));
    if (!version) return whole;
    const auto primary =
        Own(xcb_randr_get_output_primary_reply(connection, xcb_randr_get_output_primary(connection, screen.root), nullptr));
    if (primary && primary->output != XCB_NONE)
        if (const Rect geometry = OutputGeometry(connection, primary->output); !geometry.Empty()) return geometry;
    const auto resources = Own(xcb_randr_get_screen_resources_current_reply(
        connection, xcb_randr_get_screen_resources_current(connection, screen.root), nullptr));
    if (!resources) return whole;
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    for (int i = 0; i < xcb_randr_get_screen_resources_current_outputs_length(resources.get()); ++i)
        if (const Rect geometry = OutputGeometry(connection, outputs[i]); !geometry.Empty()) return geometry;
    return whole;
}

// The window manager's work area of the first desktop (_NET_WORKAREA), as Qt reads it; an empty
// rectangle without one.
Rect WorkArea(xcb_connection_t* connection, const xcb_screen_t& screen) {
    static const char name[] = "_NET_WORKAREA";
    const auto atom =
        Own(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_NONE) return {};
    const auto property = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen.root, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!property || property->type != XCB_ATOM_CARDINAL || property->format != 32 ||
        xcb_get_property_value_length(property.get()) < 16)
        return {};
    const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(property.get()));
    return {int(value[0]), int(value[1]), int(value[2]), int(value[3])};
}

}  // namespace

std::optional<ScreenArea> PrimaryScreenArea() {
    if (!GameWouldUseX11()) return std::nullopt;
    int number = 0;
    const Connection connection = ConnectToX(number);
    if (!connection || xcb_connection_has_error(connection.get())) return std::nullopt;
    const xcb_screen_t* screen = NthScreen(connection.get(), number);
    if (!screen) return std::nullopt;
    const Rect geometry = PrimaryGeometry(connection.get(), *screen);
    const Rect work = WorkArea(connection.get(), *screen);
    const Rect available = work.Empty() ? geometry : Intersected(work, geometry);
    if (available.Empty()) return std::nullopt;
    return ScreenArea{available.width, available.height};
}

bool NoDisplayForTheGame() {
    if (GameWouldUseX11()) {
        int number = 0;
        const Connection connection = ConnectToX(number);
        return !connection || xcb_connection_has_error(connection.get());
    }
    return !PlatformNamed() && !IsSet("WAYLAND_DISPLAY");
}

}  // namespace tarvelin::launcher
