// SPDX-License-Identifier: GPL-3.0-or-later
#include "RoundRectShape.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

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
    // One byte a pixel is all it takes: a quarter of the memory to fill and to look through.
    QImage picture(size(), QImage::Format_Alpha8);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    Paint(painter);
    painter.end();
    // The region is handed over whole, in the bands a region keeps (rows of equal runs joined):
    // adding a row at a time remakes the region for every row, some 4 ms for a card at 4K.
    std::vector<QRect> bands;
    std::vector<std::pair<int, int>> runs, bandRuns;  // [left, right) of each run in a row
    int bandTop = 0;
    const auto closeBand = [&](int bottom) {
        for (const auto& [left, right] : bandRuns) bands.emplace_back(left, bandTop, right - left, bottom - bandTop);
    };
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        const uchar* const line = picture.constScanLine(y);
        const uchar* const end = line + width;
        runs.clear();
        for (const uchar* x = line; x != end;) {
            const uchar* const start = std::find_if(x, end, [](uchar alpha) { return alpha != 0; });
            x = std::find(start, end, uchar(0));
            if (x != start) runs.emplace_back(int(start - line), int(x - line));
        }
        if (runs != bandRuns) {
            closeBand(y);
            bandRuns.swap(runs);
            bandTop = y;
        }
    }
    closeBand(height);
    QRegion area;
    area.setRects(bands.data(), int(bands.size()));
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
