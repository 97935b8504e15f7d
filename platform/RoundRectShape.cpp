#include "RoundRectShape.h"

#include <QBitmap>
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
    QBitmap bits(size());
    bits.fill(Qt::color0);
    QPainter painter(&bits);
    painter.setPen(QPen(Qt::color1, outline_));
    painter.setBrush(Qt::color1);
    Trace(painter, size(), cornerSize_, outline_);
    painter.end();
    return QRegion(bits);
}

void RoundRectShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, outline_));
    painter.setBrush(Qt::white);
    Trace(painter, size(), cornerSize_, outline_);
}

}  // namespace tarvelin
