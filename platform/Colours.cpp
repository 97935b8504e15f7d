// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colours.h"

#include <QPalette>
#include <QWidget>

namespace tarvelin {

void PaintColours(QWidget& widget, const QColor& background, const QColor& text) {
    QPalette palette = widget.palette();
    // Only the Window role changes, and WindowText when the text colour is valid; other roles keep
    // their colours.
    palette.setColor(QPalette::Window, background);
    if (text.isValid()) palette.setColor(QPalette::WindowText, text);
    widget.setPalette(palette);
    // Without this Qt would not fill a plain child widget, and the new Window colour would stay
    // unseen.
    widget.setAutoFillBackground(true);
}

QColor ButtonFace(const QWidget& widget) { return widget.palette().color(QPalette::Button); }

}  // namespace tarvelin
