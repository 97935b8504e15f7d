// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <functional>

namespace tarvelin {

// An icon of square pictures, one for each of the given sides, drawn by `draw` only when their
// pixels are first wanted (painted, or asked for as a pixmap), not when the icon is made. Until
// then it still tells its sizes as an icon holding those pictures would. Drawing some pictures
// costs more than the window that carries them: a stroked path pulls half the maths library into
// memory, which a window that is not yet shown need not pay at start-up. Copies of the icon share
// the pictures, drawn once. Otherwise it behaves exactly as an icon given the same pictures by
// QIcon::addPixmap, in every mode and state.
QIcon DeferredIcon(QList<int> sides, std::function<QPixmap(int side)> draw);

}  // namespace tarvelin
