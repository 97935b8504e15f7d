// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckMarkIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "DeferredIcon.h"

namespace tarvelin {

namespace {

QPixmap CheckMark(int side) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = side / 16.0;
    QPainterPath tick;
    tick.moveTo(2.5 * s, 8.5 * s);
    tick.lineTo(6.0 * s, 12.0 * s);
    tick.lineTo(13.5 * s, 3.5 * s);
    painter.setPen(QPen(QColor(0, 128, 0), 2.6 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    return picture;
}

}  // namespace

// Stroking the mark's round joins and caps is what needs the maths library's trigonometry.
QIcon CheckMarkIcon(int side) { return DeferredIcon({side, 2 * side}, CheckMark); }

}  // namespace tarvelin
