// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageButton.h"

#include <QPainter>

#include "Bitmap.h"

namespace tarvelin {

QImage WithTransparentKey(const QImage& picture) {
    if (picture.isNull()) return {};
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
    return image;
}

namespace {

// A Windows button's raised (or, pressed, sunken) bevel: an outer and an inner ring, each `line`
// pixels wide, light at the top and left and dark at the bottom and right. At one pixel it is
// the classic two-pixel frame, pixel for pixel as Qt's qDrawWinButton draws it, but from
// one-pixel bars: Qt strokes each of its polylines as a path, which for the main window's 125
// buttons cost about ten milliseconds of start-up.
void DrawBevel(QPainter& painter, const QRect& area, const QPalette& palette, bool down, int line) {
    const QColor light = palette.light().color(), shadow = palette.shadow().color();
    const QColor face = palette.button().color(), dark = palette.dark().color();
    auto ring = [&](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        for (int i = 0; i < line; ++i) {
            const QRect edge = box.adjusted(i, i, -i, -i);
            painter.fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), bottomRight);
            painter.fillRect(QRect(edge.right(), edge.top(), 1, edge.height()), bottomRight);
            painter.fillRect(QRect(edge.left(), edge.top(), edge.width() - 1, 1), topLeft);
            painter.fillRect(QRect(edge.left(), edge.top(), 1, edge.height() - 1), topLeft);
        }
    };
    ring(area, down ? shadow : light, down ? light : shadow);
    ring(area.adjusted(line, line, -line, -line), down ? dark : face, down ? face : dark);
}

}  // namespace

ImageButton::ImageButton(QWidget* parent, const QString& objectName, const QRect& geometry, const Scale& scale)
    : QAbstractButton(parent), scale_(scale) {
    setObjectName(objectName);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
}

void ImageButton::SetPicture(const QImage& picture, const QImage& drawn) {
    picture_ = picture;
    // The key is taken out before scaling, from the picture's own pixels; the smooth scaling then
    // blends the picture's edge into the button face instead of into the key colour.
    const QImage keyed = WithTransparentKey(drawn.isNull() ? picture : drawn);
    shown_ = QPixmap::fromImage(
        drawn.isNull() ? scale_.Picture(keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied)) : keyed);
    update();
}

void ImageButton::LoadPicture(const QString& relativePath) { SetPicture(LoadBitmapFile(relativePath)); }

QSize ImageButton::sizeHint() const {
    const int frame = 4 * scale_.Line(1);
    return shown_.isNull() ? scale_.Size({16, 16}) : shown_.size() + QSize(frame, frame);
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A two-line raised bevel: the cells of the board overlap by one line, and the inner shadow
    // must still show when the neighbour's light edge covers the outer one.
    const int line = scale_.Line(1);
    const QRect inside = rect().adjusted(2 * line, 2 * line, -2 * line, -2 * line);
    painter.fillRect(inside, palette().brush(QPalette::Button));
    DrawBevel(painter, rect(), palette(), isDown(), line);
    if (shown_.isNull()) return;
    // Pressed, the picture moves with the face by one line, as on a real key.
    const QPoint shift = isDown() ? QPoint(line, line) : QPoint(0, 0);
    const QPoint topLeft((width() - shown_.width()) / 2, (height() - shown_.height()) / 2);
    painter.drawPixmap(topLeft + shift, shown_);
}

}  // namespace tarvelin
