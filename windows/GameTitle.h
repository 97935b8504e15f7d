// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace tarvelin {

// The game's window title: the main window's caption, and the name under which the desktop's
// window list, Alt+Tab and the window manager's menus show the banner and the cards, which have
// no caption bar of their own.
inline QString GameTitle() { return QStringLiteral("Тарвелин"); }

}  // namespace tarvelin
