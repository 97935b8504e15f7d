// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoundRectShape.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace tarvelin {

namespace {

// Painted without antialiasing, so that every pixel is either the shape's or not, and the
// window's shape can follow the painted edge exactly. A wider outline lies wholly inside the
// widget, its middle half a line in from the edge.
void Trace(QPainter& painter, QSize size, int cornerSize, int outline) {
    const qreal radius = cornerSize / 2.0;
    if (outline == 1) {
        painter.drawRoundedRect(QRect(0, 0, size.width() - 1, size.height() - 1), radius, radius, Qt::AbsoluteSize);
        return;
    }
    const qreal half = outline / 2.0;
    painter.drawRoundedRect(QRectF(half, half, size.width() - outline, size.height() - outline), radius - half,
                            radius - half, Qt::AbsoluteSize);
}

}  // namespace

RoundRectShape::RoundRectShape(QWidget* parent, const QString& objectName, const QRect& geometry, int cornerSize,
                               int outline)
    : QWidget(parent), cornerSize_(cornerSize), outline_(std::max(1, outline)) {
    setObjectName(objectName);
    setGeometry(geometry);
}

QRegion RoundRectShape::Area() const {
    // Painted as the shape paints itself, onto a clear picture: the pixels it covers are the area.
    // (A one-bit QBitmap painted the same way now and then lost pixels of its bottom row.)
    QImage picture(size(), QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    Paint(painter);
    painter.end();
    QRegion area;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            while (x < picture.width() && qAlpha(line[x]) == 0) ++x;
            const int start = x;
            while (x < picture.width() && qAlpha(line[x]) != 0) ++x;
            if (x > start) area += QRect(start, y, x - start, 1);
        }
    }
    return area;
}

void RoundRectShape::Paint(QPainter& painter) const {
    painter.setPen(QPen(Qt::black, outline_));
    painter.setBrush(Qt::white);
    Trace(painter, size(), cornerSize_, outline_);
}

void RoundRectShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter);
}

}  // namespace tarvelin
