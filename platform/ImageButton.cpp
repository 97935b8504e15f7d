// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageButton.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tarvelin {

namespace {

QImage TransparentWhere(QImage image, QRgb key) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == key) line[x] = 0;
    }
    return image;
}

QRgb KeyOf(const QImage& picture) { return picture.pixel(0, picture.height() - 1); }

// The pixels [first, end) of a picture `length` screen pixels long, centred in a button `side`
// pixels long, that can be seen with the button up or pressed (pressed, the picture moves right
// and down by one line).
struct Span {
    int first, end;
};
Span Seen(int side, int length, int line) {
    const int offset = (side - length) / 2;
    return {std::max(0, -offset - line), std::min(length, side - offset)};
}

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

// The pixels of a picture of `size` that lie under the part `seen` of it on the screen, where it is
// `screen` large, with `margin` pixels more on every side where the picture has them.
QRect Under(const QRect& seen, QSize screen, QSize size, int margin) {
    const double x = double(screen.width()) / size.width(), y = double(screen.height()) / size.height();
    return QRect(QPoint(int(std::floor(seen.left() / x)) - margin, int(std::floor(seen.top() / y)) - margin),
                 QPoint(int(std::ceil((seen.right() + 1) / x)) + margin - 1, int(std::ceil((seen.bottom() + 1) / y)) + margin - 1))
        .intersected(QRect(QPoint(), size));
}

// Where pixels `area` of a picture of `size` lie on the screen, where it is `screen` large.
QRect OnScreen(const QRect& area, QSize size, QSize screen) {
    const double x = double(screen.width()) / size.width(), y = double(screen.height()) / size.height();
    const QPoint from(int(std::lround(area.left() * x)), int(std::lround(area.top() * y)));
    const QPoint end(int(std::lround((area.right() + 1) * x)), int(std::lround((area.bottom() + 1) * y)));
    return QRect(from, QSize(std::max(1, end.x() - from.x()), std::max(1, end.y() - from.y())));
}

}  // namespace

QImage WithTransparentKey(const QImage& picture) {
    if (picture.isNull()) return {};
    return TransparentWhere(picture, KeyOf(picture));
}

ImageButton::ImageButton(QWidget* parent, const QString& objectName, const QRect& geometry, const Scale& scale)
    : QAbstractButton(parent), scale_(scale) {
    setObjectName(objectName);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(false);
}

ShownPicture ImageButton::ShownPart(const QImage& picture, const QImage& drawn) const {
    if (picture.isNull()) return {};
    // `drawn` is at the screen's size already; the design's picture is scaled to it.
    const QImage& source = drawn.isNull() ? picture : drawn;
    const QSize screen = drawn.isNull() ? QSize(std::max(1, scale_.Px(picture.width())), std::max(1, scale_.Px(picture.height())))
                                        : drawn.size();
    const int line = scale_.Line(1);
    const Span across = Seen(width(), screen.width(), line), down = Seen(height(), screen.height(), line);
    const QRect seen(QPoint(across.first, down.first), QPoint(across.end - 1, down.end - 1));
    ShownPicture shown{.part = {}, .given = {}, .at = seen.topLeft(), .screenSize = screen, .pictureSize = picture.size()};
    if (seen.isEmpty()) return shown;

    // Only the pixels under what is seen are kept, as given and keyed; for the scaling they are
    // taken with a margin for the smoothing to read. A picture seen whole is scaled whole, exactly
    // as it always was. The key is taken out before scaling, from the picture's own pixels: the
    // smooth scaling then blends the picture's edge into the button face instead of into the key
    // colour.
    const QRect given = Under(seen, screen, picture.size(), 0);
    shown.given = given == picture.rect() ? picture : picture.copy(given);
    const QRect needed = Under(seen, screen, source.size(), 2);
    const QImage piece =
        TransparentWhere(source.copy(needed), KeyOf(source)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect placed = OnScreen(needed, source.size(), screen);
    const QImage scaled =
        piece.size() == placed.size() ? piece : piece.scaled(placed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.part = QPixmap::fromImage(seen == placed ? scaled : scaled.copy(seen.translated(-placed.topLeft())));
    return shown;
}

void ImageButton::SetPicture(const QImage& picture, const QImage& drawn) { Show(ShownPart(picture, drawn)); }

void ImageButton::Show(const ShownPicture& shown) {
    shown_ = shown;
    update();
}

QSize ImageButton::sizeHint() const {
    const int frame = 4 * scale_.Line(1);
    return shown_.screenSize.isEmpty() ? scale_.Size({16, 16}) : shown_.screenSize + QSize(frame, frame);
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A two-line raised bevel: the cells of the board overlap by one line, and the inner shadow
    // must still show when the neighbour's light edge covers the outer one.
    const int line = scale_.Line(1);
    const QRect inside = rect().adjusted(2 * line, 2 * line, -2 * line, -2 * line);
    painter.fillRect(inside, palette().brush(QPalette::Button));
    DrawBevel(painter, rect(), palette(), isDown(), line);
    if (shown_.part.isNull()) return;
    // Pressed, the picture moves with the face by one line, as on a real key.
    const QPoint shift = isDown() ? QPoint(line, line) : QPoint(0, 0);
    const QPoint centred((width() - shown_.screenSize.width()) / 2, (height() - shown_.screenSize.height()) / 2);
    painter.drawPixmap(centred + shown_.at + shift, shown_.part);
}

}  // namespace tarvelin
