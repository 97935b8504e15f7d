#include "QuestionGlyphs.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tarvelin {

namespace {

constexpr int Size = 33;
constexpr double Radius = 6.0;
constexpr int DigitHeight = 17;

// Whether the centre of pixel (x, y) lies on the tile: the picture's square with its corners
// rounded. Worked out per pixel so the edge has no blended colours next to the white.
bool OnTile(int x, int y) {
    auto beyondCorner = [](double centre) {
        return std::max({0.0, Radius - centre, centre - (Size - Radius)});
    };
    const double dx = beyondCorner(x + 0.5), dy = beyondCorner(y + 0.5);
    return dx * dx + dy * dy <= Radius * Radius;
}

bool OnOutline(int x, int y) {
    auto onTile = [](int px, int py) { return px >= 0 && py >= 0 && px < Size && py < Size && OnTile(px, py); };
    return OnTile(x, y) && !(onTile(x - 1, y) && onTile(x + 1, y) && onTile(x, y - 1) && onTile(x, y + 1));
}

// A character height of 17 pixels leaves a digit of only about 12; the digit itself is to be
// 17 pixels high, so take the smallest size whose digits reach that. One size for all levels.
// Every size tried loads the face afresh, so start from the size that scaling the first
// measurement suggests and step from there, rather than trying each size in turn.
QFont DigitFont(const QFont& face) {
    const QString digits = QStringLiteral("12345");
    QFont font = face;
    font.setBold(true);
    auto inkHeight = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).tightBoundingRect(digits).height();
    };
    constexpr int Largest = 2 * DigitHeight - 1;
    const int first = inkHeight(DigitHeight);
    int pixels = first >= DigitHeight ? DigitHeight
                                      : std::clamp((DigitHeight * DigitHeight + first - 1) / std::max(first, 1),
                                                   DigitHeight + 1, Largest);
    while (pixels < Largest && inkHeight(pixels) < DigitHeight) ++pixels;
    while (pixels > DigitHeight + 1 && inkHeight(pixels - 1) >= DigitHeight) --pixels;
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

QImage QuestionGlyph(int level, const QFont& face) {
    QImage glyph(Size, Size, QImage::Format_RGB888);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            glyph.setPixelColor(x, y, OnOutline(x, y) ? Qt::black : OnTile(x, y) ? Qt::cyan : Qt::white);

    const QString digit = QString::number(level);
    const QFont font = DigitFont(face);
    // Centre the ink itself: digits have no descender, so centring the text line sets them high.
    const QRect ink = QFontMetrics(font).tightBoundingRect(digit);
    QPainter painter(&glyph);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint((Size - ink.width()) / 2 - ink.left(), (Size - ink.height()) / 2 - ink.top()), digit);
    return glyph;
}

}  // namespace tarvelin
