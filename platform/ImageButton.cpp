#include "ImageButton.h"

#include <QPainter>
#include <qdrawutil.h>
#include <QStyle>
#include <QStyleOptionButton>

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
    qDrawWinButton(&painter, rect(), palette(), isDown(), &face);
    if (shown_.isNull()) return;
    // Pressed, the picture moves with the face by one pixel, as on a real key.
    const QPoint shift = isDown() ? QPoint(1, 1) : QPoint(0, 0);
    const QPoint topLeft((width() - shown_.width()) / 2, (height() - shown_.height()) / 2);
    painter.drawPixmap(topLeft + shift, shown_);
}

}  // namespace tarvelin
