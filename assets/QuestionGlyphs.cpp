// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionGlyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "BuiltInPixels.h"

namespace tarvelin {

namespace {

// The design's tile at factor 1; at other factors it is drawn anew at the screen's pixels.
constexpr int DesignSize = 33;
constexpr double DesignRadius = 6.0;
constexpr int DesignDigitHeight = 17;
constexpr int Levels = 5;

int Scaled(double design, double scale) { return std::max(1, static_cast<int>(std::lround(design * scale))); }

struct Tile {
    int size;
    double radius;
    int outline;  // width of the black edge in pixels

    // Whether the centre of pixel (x, y) lies on the tile: the picture's square with its corners
    // rounded. Worked out per pixel so the edge has no blended colours next to the white.
    bool On(int x, int y) const {
        if (x < 0 || y < 0 || x >= size || y >= size) return false;
        auto beyondCorner = [this](double centre) { return std::max({0.0, radius - centre, centre - (size - radius)}); };
        const double dx = beyondCorner(x + 0.5), dy = beyondCorner(y + 0.5);
        return dx * dx + dy * dy <= radius * radius;
    }

    // On the tile, with a pixel off it within the outline's width to the side, above or below.
    bool OnOutline(int x, int y) const {
        if (!On(x, y)) return false;
        for (int step = 1; step <= outline; ++step)
            if (!On(x - step, y) || !On(x + step, y) || !On(x, y - step) || !On(x, y + step)) return true;
        return false;
    }
};

// A character height of 17 pixels leaves a digit of only about 12; the digit itself is to be
// 17 pixels high, so take the smallest size whose digits reach that. One size for all levels.
// Every size tried loads the face afresh, so start from the size that scaling the first
// measurement suggests and step from there, rather than trying each size in turn.
QFont DigitFont(const QFont& face, int digitHeight) {
    const QString digits = QStringLiteral("12345");
    QFont font = face;
    font.setBold(true);
    auto inkHeight = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).tightBoundingRect(digits).height();
    };
    const int largest = 2 * digitHeight - 1;
    const int first = inkHeight(digitHeight);
    int pixels = first >= digitHeight ? digitHeight
                                      : std::clamp((digitHeight * digitHeight + first - 1) / std::max(first, 1),
                                                   digitHeight + 1, largest);
    while (pixels < largest && inkHeight(pixels) < digitHeight) ++pixels;
    while (pixels > digitHeight + 1 && inkHeight(pixels - 1) >= digitHeight) --pixels;
    font.setPixelSize(pixels);
    return font;
}

// The tile without its digit, the same for every level.
QImage Blank(double scale) {
    const Tile tile{Scaled(DesignSize, scale), DesignRadius * scale, Scaled(1, scale)};
    QImage glyph(tile.size, tile.size, QImage::Format_RGB888);
    for (int y = 0; y < tile.size; ++y)
        for (int x = 0; x < tile.size; ++x)
            glyph.setPixelColor(x, y, tile.OnOutline(x, y) ? Qt::black : tile.On(x, y) ? Qt::cyan : Qt::white);
    return glyph;
}

// The level's digit on a copy of the blank tile.
QImage WithDigit(QImage glyph, int level, const QFont& digitFont) {
    const int size = glyph.width();
    const QString digit = QString::number(level);
    // Centre the ink itself: digits have no descender, so centring the text line sets them high.
    const QRect ink = QFontMetrics(digitFont).tightBoundingRect(digit);
    QPainter painter(&glyph);
    painter.setFont(digitFont);
    painter.setPen(Qt::black);
    painter.drawText(QPoint((size - ink.width()) / 2 - ink.left(), (size - ink.height()) / 2 - ink.top()), digit);
    return glyph;
}

}  // namespace

QImage QuestionGlyph(int level, const QFont& face, double scale) {
    return WithDigit(Blank(scale), level, DigitFont(face, Scaled(DesignDigitHeight, scale)));
}

QImage BuiltInQuestionPicture(int level) {
    static constexpr const std::uint32_t* Pictures[] = {QuestionPicture1Pixels, QuestionPicture2Pixels,
                                                        QuestionPicture3Pixels, QuestionPicture4Pixels,
                                                        QuestionPicture5Pixels};
    const QImage words(reinterpret_cast<const uchar*>(Pictures[std::clamp(level, 1, Levels) - 1]), QuestionPictureSize,
                       QuestionPictureSize, QImage::Format_ARGB32);
    return words.convertToFormat(QImage::Format_RGB888);
}

QList<QImage> QuestionGlyphs(const QFont& face, double scale) {
    const QImage blank = Blank(scale);
    const QFont digitFont = DigitFont(face, Scaled(DesignDigitHeight, scale));
    QList<QImage> glyphs;
    for (int level = 1; level <= Levels; ++level) glyphs.push_back(WithDigit(blank, level, digitFont));
    return glyphs;
}

}  // namespace tarvelin
