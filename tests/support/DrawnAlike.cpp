// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawnAlike.h"

#include <QPointF>
#include <algorithm>
#include <cstdlib>

namespace tarvelin::test {

namespace {

constexpr int Levels = 64;  // of 255: edges a part of a pixel aside, where a glyph is cut off too

// The first pixel of one picture outside the grey range around the same place in the other.
QString OutsideTheRange(const QImage& one, const QImage& other, const char* which) {
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            int lowest = 255, highest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = std::clamp(x + dx, 0, other.width() - 1), ny = std::clamp(y + dy, 0, other.height() - 1);
                    const int grey = qGray(other.pixel(nx, ny));
                    lowest = std::min(lowest, grey);
                    highest = std::max(highest, grey);
                }
            const int grey = qGray(one.pixel(x, y));
            if (grey < lowest - Levels || grey > highest + Levels)
                return QStringLiteral("%1 pixel %2,%3 is %4, around it the other has %5..%6")
                    .arg(QLatin1String(which))
                    .arg(x)
                    .arg(y)
                    .arg(grey)
                    .arg(lowest)
                    .arg(highest);
        }
    return {};
}

}  // namespace

QPointF InkCentre(const QImage& picture) {
    double ink = 0, x = 0, y = 0;
    for (int row = 0; row < picture.height(); ++row)
        for (int column = 0; column < picture.width(); ++column) {
            const int dark = 255 - qGray(picture.pixel(column, row));
            ink += dark;
            x += dark * column;
            y += dark * row;
        }
    return ink > 0 ? QPointF(x / ink, y / ink) : QPointF();
}

qint64 Ink(const QImage& picture) {
    qint64 ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ink += 255 - qGray(picture.pixel(x, y));
    return ink;
}

QString DrawnAlike(const QImage& drawn, const QImage& expected) {
    if (drawn.size() != expected.size()) return QStringLiteral("the sizes differ");
    QString outside = OutsideTheRange(drawn, expected, "drawn");
    if (outside.isEmpty()) outside = OutsideTheRange(expected, drawn, "expected");
    if (!outside.isEmpty()) return outside;
    const qint64 ink = Ink(drawn), expectedInk = Ink(expected);
    if (std::llabs(ink - expectedInk) * 100 > expectedInk)
        return QStringLiteral("ink %1 against %2").arg(ink).arg(expectedInk);
    // Glyphs stood on whole pixels, or edges a pixel aside where hinting moves them, move the ink's
    // centre by less than half a pixel; the whole text a pixel aside moves it by one.
    const QPointF centre = InkCentre(drawn), expectedCentre = InkCentre(expected);
    if (std::abs(centre.x() - expectedCentre.x()) > 0.5 || std::abs(centre.y() - expectedCentre.y()) > 0.5)
        return QStringLiteral("the ink's centre is at %1,%2 against %3,%4")
            .arg(centre.x())
            .arg(centre.y())
            .arg(expectedCentre.x())
            .arg(expectedCentre.y());
    return {};
}

}  // namespace tarvelin::test
