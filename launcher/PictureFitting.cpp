// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFitting.h"

#include <QBuffer>
#include <QPainter>
#include <QSet>

#include "MainLayout.h"

namespace tarvelin::launcher {

namespace {

// The raised frame of an image button takes two pixels at each side.
constexpr int ButtonFrame = 2;

// Works out the size first, then scales to exactly that: 200 × 100 in a room of 46 × 46 becomes 46
// × 23. The lower bound of one pixel is for thin pictures: 1000 × 5 would otherwise come out with
// a height of 0.
QImage Scaled(const QImage& source, QSize room) {
    const QSize size = source.size().scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return source.convertToFormat(QImage::Format_ARGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Uses the same limit of 128 as Opaque, so "false" means that Opaque will not put its key
// anywhere.
bool HasSeeThrough(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) < 128) return true;
    return false;
}

// Half-transparent pixels take the colour they would have over the button's face; the ones more
// than half transparent take `key`.
QImage Opaque(const QImage& picture, QRgb key) {
    QImage opaque(picture.size(), QImage::Format_RGB32);
    const QColor face = QColor(0xF0, 0xF0, 0xF0);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int a = qAlpha(p);
            // Adding 127 rounds to the nearest value: black at alpha 128 over 240 gives (0 + 240 *
            // 127 + 127) / 255 = 120.
            const auto mix = [a](int c, int f) { return (c * a + f * (255 - a) + 127) / 255; };
            opaque.setPixel(x, y, a < 128 ? key
                                          : qRgb(mix(qRed(p), face.red()), mix(qGreen(p), face.green()),
                                                 mix(qBlue(p), face.blue())));
        }
    return opaque;
}

// Two pixels wider and higher than `inner`, which is drawn at (1, 1). The bottom-left pixel
// therefore has the colour `key`, whatever the picture holds.
QImage Framed(const QImage& inner, QRgb key) {
    QImage framed(inner.size() + QSize(2, 2), QImage::Format_RGB32);
    framed.fill(key);
    QPainter painter(&framed);
    painter.drawImage(1, 1, inner);
    return framed;
}

}  // namespace

QSize PictureRoom(Image image) {
    const int button = image.kind == ImageKind::Used ? MainLayout::QuestionSize : MainLayout::CellSize;
    return {button - 2 * ButtonFrame, button - 2 * ButtonFrame};
}

QRgb UnusedColour(const QImage& picture) {
    QSet<QRgb> used;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // Alpha is set to opaque so that the entries compare equal to the candidates below.
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) used.insert(rgb.pixel(x, y) | 0xFF000000u);
    // Loud colours first: they are the least likely in a drawing and plain to see in an editor.
    for (const QRgb candidate : {0xFFFF00FFu, 0xFF00FF00u, 0xFF00FFFFu, 0xFFFF0000u, 0xFF0000FFu})
        if (!used.contains(candidate)) return candidate;
    // Tries the colours upwards from black, for a picture that uses all five loud ones.
    for (QRgb candidate = 0xFF000000u;; ++candidate)
        if (!used.contains(candidate)) return candidate;
}

QImage FitPicture(const QImage& source, QSize room) {
    const QImage scaled = Scaled(source, room);
    // The key 0 is a mere filler: no pixel is below the limit here.
    if (!HasSeeThrough(scaled)) return Opaque(scaled, 0);
    return FitPictureFramed(source, room);
}

QImage FitPictureFramed(const QImage& source, QSize room) {
    // The frame needs two pixels of the room: 46 leaves 44 for the picture.
    const QImage scaled = Scaled(source, (room - QSize(2, 2)).expandedTo(QSize(1, 1)));
    // The key is chosen after blending, because blending makes colours that the source does not
    // have. A key taken from the source could match one of them and punch holes in the drawing.
    // Black only fills the see-through places for this search.
    const QRgb key = UnusedColour(Opaque(scaled, 0xFF000000u));
    return Framed(Opaque(scaled, key), key);
}

QByteArray BmpBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // RGB888 has 24 bits to a pixel and no alpha channel.
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

}  // namespace tarvelin::launcher
