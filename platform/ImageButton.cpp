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

// The two-pixel frame of a Windows button, raised or (pressed) sunken, pixel for pixel as Qt's
// qDrawWinButton draws it, but from one-pixel bars: Qt strokes each of its polylines as a path,
// which for the main window's 125 buttons cost about ten milliseconds of start-up.
void DrawWinButton(QPainter& painter, const QRect& r, const QPalette& palette, bool down, const QBrush& face) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 2 || h < 2) return;
    const QColor light = palette.light().color(), shadow = palette.shadow().color();
    const QColor button = palette.button().color(), dark = palette.dark().color();
    const QColor& outerTopLeft = down ? shadow : light;
    const QColor& outerBottomRight = down ? light : shadow;
    const QColor& innerTopLeft = down ? dark : button;
    const QColor& innerBottomRight = down ? button : dark;
    painter.fillRect(QRect(x, y, 1, h - 1), outerTopLeft);
    painter.fillRect(QRect(x, y, w - 1, 1), outerTopLeft);
    painter.fillRect(QRect(x, y + h - 1, w, 1), outerBottomRight);
    painter.fillRect(QRect(x + w - 1, y, 1, h), outerBottomRight);
    if (w <= 4 || h <= 4) return;
    painter.fillRect(QRect(x + 1, y + 1, 1, h - 3), innerTopLeft);
    painter.fillRect(QRect(x + 1, y + 1, w - 3, 1), innerTopLeft);
    painter.fillRect(QRect(x + 1, y + h - 2, w - 2, 1), innerBottomRight);
    painter.fillRect(QRect(x + w - 2, y + 1, 1, h - 2), innerBottomRight);
    painter.fillRect(QRect(x + 2, y + 2, w - 4, h - 4), face);
}

}  // namespace

ImageButton::ImageButton(QWidget* parent, const QString& objectName, const QRect& geometry) : QAbstractButton(parent) {
    setObjectName(objectName);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
}

void ImageButton::SetPicture(const QImage& picture) {
    picture_ = picture;
    shown_ = QPixmap::fromImage(WithTransparentKey(picture));
    update();
}

void ImageButton::LoadPicture(const QString& relativePath) { SetPicture(LoadBitmapFile(relativePath)); }

QSize ImageButton::sizeHint() const { return picture_.isNull() ? QSize(16, 16) : picture_.size() + QSize(4, 4); }

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A two-pixel raised bevel: the cells of the board overlap by one pixel, and the inner shadow
    // must still show when the neighbour's light edge covers the outer one.
    const QBrush face = palette().brush(QPalette::Button);
    DrawWinButton(painter, rect(), palette(), isDown(), face);
    if (shown_.isNull()) return;
    // Pressed, the picture moves with the face by one pixel, as on a real key.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    const QPoint topLeft((width() - shown_.width()) / 2, (height() - shown_.height()) / 2);
    painter.drawPixmap(topLeft + shift, shown_);
}

}  // namespace tarvelin
