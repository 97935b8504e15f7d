// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPushButton>

namespace tarvelin {

// A push button of the OK kind: the caption beside the standard check mark, drawn at the size it
// is shown, never enlarged; the window's default button, so the Enter key presses it.
QPushButton* MakeOkButton(QWidget* parent, const QString& objectName, const QString& caption, const QRect& geometry,
                          const QFont& font, int markSide);

}  // namespace tarvelin
