// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

class QWidget;

namespace tarvelin {

// A window or control that paints its own background in the colour given, with its text in the
// text colour when one is given.
void PaintColours(QWidget& widget, const QColor& background, const QColor& text = QColor());

// The system's button-face colour, the background of most of the program's windows.
QColor ButtonFace(const QWidget& widget);

}  // namespace tarvelin
