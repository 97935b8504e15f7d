// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>

namespace tarvelin {

// The standard picture of an OK button: a green check mark, drawn here so that it looks the same
// under every style and icon theme, at `side` pixels (and twice that), so that a button showing it
// at that size draws it without scaling.
QIcon CheckMarkIcon(int side = 16);

}  // namespace tarvelin
