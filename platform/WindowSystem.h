// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

class QWidget;
struct xcb_connection_t;

// The connection to the window system, where the program needs more of it than Qt's widgets give.
namespace tarvelin::WindowSystem {

// The program's connection to the X server, or null on a platform without one (offscreen).
xcb_connection_t* Connection();

// Sends every request still waiting in the connection's buffer to the display server now. Qt
// sends a changed window property only with the next traffic that happens to come, which may be
// seconds later; a change that must be seen at once is followed by this. Does nothing on a
// platform without such a connection (offscreen).
void Flush();

// Tells the window manager that the window belongs to the owner (or to no window at all): the
// window is kept above its owner only. For a modal window without it, a window manager keeps the
// window above every window of the program, even one shown after it. Call after showing the
// window: Qt resets it at every showing.
void SetOwner(QWidget& window, QWidget* owner);

// Marks the window to be left out of the desktop's taskbar and pager. Call before each showing,
// while the window is not mapped: the window manager reads the mark when it takes the window on
// and drops it when the window is withdrawn. Qt keeps the mark when it sets its own states at the
// showing. The states of the window's last showing are written over.
void SkipTaskbarAndPager(QWidget& window);
// Asks the X server ahead for the names SkipTaskbarAndPager uses (a round trip each, once).
void PrepareSkipTaskbarAndPager();

// Asks the window manager to keep the shown window above all normal windows, or no longer. Does
// nothing without a window manager: there a window stays where it was last raised.
void KeepAbove(QWidget& window, bool above);

// Whether the display server shows the window: mapped, inside frames that are mapped too. Nothing
// on a platform without such a connection (offscreen), or for a window not made yet.
std::optional<bool> Viewable(QWidget& window);

// Asks for the shown window to be mapped once more: a window manager that left the first request
// unanswered gets a second one. Changes nothing for a window already on the screen.
void MapAgain(QWidget& window);

// Brings the shown windows of another program of ours, found by its process id, to the front and
// activates the topmost, as a taskbar would; their order among themselves stays. Returns how
// many windows it found; 0 as well on a platform without such a connection.
int BringToFront(long long processId);

}  // namespace tarvelin::WindowSystem
