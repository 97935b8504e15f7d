#include "RoundRectShape.h"

#include <QBitmap>
#include <QPainter>

namespace tarvelin {

namespace {

// Painted without antialiasing, so that every pixel is either the shape's or not, and the
// window's shape can follow the painted edge exactly.
void Trace(QPainter& painter, QSize size, int cornerSize) {
    const qreal radius = cornerSize / 2.0;
    painter.drawRoundedRect(QRect(0, 0, size.width() - 1, size.height() - 1), radius, radius,
                            Qt::AbsoluteSize);
}

}  // namespace

RoundRectShape::RoundRectShape(QWidget* parent, const QString& objectName, const QRect& geometry,
                           int cornerSize)
    : QWidget(parent), cornerSize_(cornerSize) {
    setObjectName(objectName);
    setGeometry(geometry);
}

QRegion RoundRectShape::Area() const {
    QBitmap bits(size());
    bits.fill(Qt::color0);
    QPainter painter(&bits);
    painter.setPen(QPen(Qt::color1, 1));
    painter.setBrush(Qt::color1);
    Trace(painter, size(), cornerSize_);
    painter.end();
    return QRegion(bits);
}

void RoundRectShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    Trace(painter, size(), cornerSize_);
}

}  // namespace tarvelin
