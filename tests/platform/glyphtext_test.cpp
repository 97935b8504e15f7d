// SPDX-License-Identifier: GPL-3.0-or-later
// Plain text drawn from glyph pictures: laid out exactly where drawText puts it, drawn alike, and
// left to drawText wherever that would not hold.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "DrawnAlike.h"
#include "Fonts.h"
#include "GlyphText.h"

using namespace tarvelin;
using tarvelin::test::DrawnAlike;
using tarvelin::test::Ink;

namespace {

// The same text is drawn by drawText, from laid-out glyph runs and from glyph pictures, and the
// resulting images are compared. Drawn makes all three with the same painter set-up, so a
// difference comes from the way of drawing alone. Glyph runs must match drawText exactly; pictures
// are held to DrawnAlike, where an empty answer means alike. Texts, fonts and painters that the
// layout or the pictures cannot serve fall back to drawText, and there exact equality is expected
// again. The glyph pictures are kept from one test to the next, so their byte count depends on
// what was drawn before.
constexpr int Centred = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextForceLeftToRight;
// Without TextWordWrap a long text stays on one line and runs past the right edge of its box.
constexpr int LeftLine = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextForceLeftToRight;

// Cases copies this string while it is built, so it must stay defined above it. One test also
// replaces the word "горбах" in it and needs that word to be there.
const QString Long = QStringLiteral(
    "Это животное неделями обходится без воды и носит запас жира в горбах. Кого называют «кораблём пустыни»?");

enum class How { ByDrawText, ByGlyphRuns, FromPictures };

// The text in a box inside a white picture, drawn one of three ways; the box lies off the
// picture's corner, and the painter is moved, as a band of a larger picture is drawn.
QImage Drawn(How how, const QString& text, int pixelHeight, QSize box, int flags) {
    // The box ends up at (20 - 5, 7 + 3) = (15, 10). That leaves 15 pixels on either side and 10
    // above and below, so ink that strays out of the box shows in the comparison.
    QImage picture(box + QSize(30, 20), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(-5, 3);
    const QRect place(QPoint(20, 7), box);
    const QFont font = Fonts::Comic(pixelHeight);
    switch (how) {
    case How::ByDrawText:
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(place, flags, text);
        break;
    case How::ByGlyphRuns: {
        const auto runs = LayOutAsDrawText(text, font, place, flags, &picture);
        EXPECT_TRUE(runs.has_value());
        // drawText cuts the text off at its rectangle, but drawing glyph runs does not. Without
        // this clip the text with more lines than the box holds would spill over.
        painter.setClipRect(place);
        painter.setPen(Qt::black);
        // The runs already carry their places within the box, so they are drawn from the origin.
        // If the layout failed, nothing is drawn and the comparison fails too.
        for (const QGlyphRun& run : runs.value_or(QList<QGlyphRun>())) painter.drawGlyphRun(QPointF(), run);
        break;
    }
    case How::FromPictures:
        DrawPlainText(painter, place, flags, text, font, Qt::black);
        break;
    }
    return picture;
}

struct Case {
    const char* what;
    QString text;
    int pixelHeight;
    QSize box;
    int flags;
};

const Case Cases[] = {
    {"a word", QStringLiteral("Вопрос"), 99, {1200, 300}, Centred},
    {"a question over several lines", Long, 99, {1830, 1300}, Centred},
    {"the same at the card's smallest size, where Qt keeps its own glyph pictures", Long, 33, {610, 480}, Centred},
    {"lines of its own", QStringLiteral("Первая строка\nвторая\n\nчетвёртая"), 80, {900, 600}, Centred},
    {"a word longer than the box", QStringLiteral("Рентгеноэлектрокардиографический"), 99, {700, 600}, Centred},
    {"more lines than the box holds", Long.repeated(3), 99, {1200, 500}, Centred},
    {"blanks at the ends", QStringLiteral("  с пробелами  по краям  "), 99, {1300, 300}, Centred},
    {"signs and other scripts", QStringLiteral("x² + y² = 25; √16 = ? № 5 — «Ёж» Δ 中文"), 99, {1600, 700}, Centred},
    {"one line to the left, past the box", Long, 99, {1700, 150}, LeftLine},
};

TEST(GlyphText, LaysTheTextOutWhereDrawTextPutsIt) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        const QImage expected = Drawn(How::ByDrawText, c.text, c.pixelHeight, c.box, c.flags);
        // Two blank pictures would be equal, so the reference must hold some ink for the next
        // check to mean anything.
        EXPECT_GT(Ink(expected), 0);
        EXPECT_EQ(Drawn(How::ByGlyphRuns, c.text, c.pixelHeight, c.box, c.flags), expected);
    }
}

TEST(GlyphText, DrawsTheTextAsDrawTextDrawsIt) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.what);
        const QImage expected = Drawn(How::ByDrawText, c.text, c.pixelHeight, c.box, c.flags);
        for (int time = 0; time < 2; ++time) {  // drawing the glyphs, then copying them
            SCOPED_TRACE(time);
            EXPECT_EQ(DrawnAlike(Drawn(How::FromPictures, c.text, c.pixelHeight, c.box, c.flags), expected).toStdString(), "");
        }
    }
    // Had every text gone to drawText, the comparisons above would hold without a single glyph
    // picture in use.
    EXPECT_GT(GlyphPicturesBytes(), 0) << "the large glyphs came from their pictures";
}

// The comparison itself tells a glyph a pixel aside, another word and another line break.
TEST(GlyphText, TheComparisonSeesAGlyphAPixelAsideAndAnotherBreak) {
    const QImage expected = Drawn(How::ByDrawText, Long, 99, {1830, 1300}, Centred);
    QImage aside(expected.size(), expected.format());
    // A new image's pixels are not set. The white fill gives the leftmost column, which the
    // shifted copy leaves uncovered, a known colour.
    aside.fill(Qt::white);
    QPainter(&aside).drawImage(1, 0, expected);
    EXPECT_NE(DrawnAlike(aside, expected), QString());
    EXPECT_NE(DrawnAlike(Drawn(How::ByDrawText, QString(Long).replace(QStringLiteral("горбах"), QStringLiteral("горбы")),
                               99, {1830, 1300}, Centred),
                         expected),
              QString());
    EXPECT_NE(DrawnAlike(Drawn(How::ByDrawText, Long, 99, {1700, 1300}, Centred), expected), QString());
}

TEST(GlyphText, LeavesToDrawTextWhatItDoesNotLayOutAsDrawTextDoes) {
    const QFont font = Fonts::Comic(40);
    const QRect box(0, 0, 600, 400);
    // The same font, box and flags are accepted for ordinary text, so each refusal of a text below
    // comes from that text.
    EXPECT_TRUE(LayOutAsDrawText(Long, font, box, Centred).has_value());
    EXPECT_FALSE(LayOutAsDrawText(QStringLiteral("столбец\tстолбец"), font, box, Centred)) << "tabs";
    EXPECT_FALSE(LayOutAsDrawText(QStringLiteral("строка\r\nстрока"), font, box, Centred)) << "control characters";
    EXPECT_FALSE(LayOutAsDrawText(QString::fromUtf8("שלום עולם"), font, box, Centred)) << "right to left";
    // These sets ask in turn for right alignment, for centring from top to bottom and for
    // mnemonics. The last lacks AlignTop, TextExpandTabs and TextForceLeftToRight, which Centred
    // has.
    for (const int flags : {int(Qt::AlignRight | Qt::TextWordWrap | Qt::TextForceLeftToRight),
                            int(Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextForceLeftToRight),
                            int(Centred | Qt::TextShowMnemonic), int(Qt::AlignHCenter | Qt::TextWordWrap)}) {
        EXPECT_FALSE(LayOutAsDrawText(Long, font, box, flags)) << flags;
    }
    QFont underlined = font;
    underlined.setUnderline(true);
    // The font alone can rule a text out: text, box and flags are the ones accepted above.
    EXPECT_FALSE(LayOutAsDrawText(Long, underlined, box, Centred));
    // Drawn all the same, by drawText.
    for (const QString& text : {QStringLiteral("столбец\tстолбец"), QString::fromUtf8("שלום עולם")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(Drawn(How::FromPictures, text, 40, {600, 300}, Centred), Drawn(How::ByDrawText, text, 40, {600, 300}, Centred));
    }
}

// A painter scaled, or moved by part of a pixel, gets what drawText draws there.
TEST(GlyphText, APainterNotOnWholePixelsGetsDrawText) {
    // A picture copied pixel for pixel fits only where the painter stands on whole pixels at its
    // own scale. At 1.5 times the size, or half a pixel aside, the glyphs would need other shapes
    // or other edges.
    for (const QTransform& moved : {QTransform::fromScale(1.5, 1.5), QTransform::fromTranslate(0.5, 0)}) {
        // The second image shares the first one's pixels until one of them is written to; the two
        // fills part them.
        QImage ours(900, 500, QImage::Format_RGB32), theirs = ours;
        ours.fill(Qt::white);
        theirs.fill(Qt::white);
        QPainter a(&ours), b(&theirs);
        a.setTransform(moved);
        b.setTransform(moved);
        DrawPlainText(a, QRect(0, 0, 500, 300), Centred, Long, Fonts::Comic(40), Qt::black);
        b.setFont(Fonts::Comic(40));
        b.setPen(Qt::black);
        b.drawText(QRect(0, 0, 500, 300), Centred, Long);
        // Both painters are ended before the images are read, so that the drawing is complete.
        a.end();
        b.end();
        EXPECT_GT(Ink(theirs), 0);
        EXPECT_EQ(ours, theirs);
    }
}

// The ink is the painter's colour, as the label's palette gives it.
TEST(GlyphText, DrawsInTheInkGiven) {
    QImage picture(700, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawPlainText(painter, QRect(0, 0, 700, 200), Centred, QStringLiteral("Красный"), Fonts::Comic(99), QColor(200, 0, 0));
    painter.end();
    int reddest = 0, inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (p == qRgb(255, 255, 255)) continue;
            ++inked;
            // Ink (200, 0, 0) over white takes green and blue from 255 down to 0 in step. They
            // would come apart if the edges were smoothed by sub-pixels.
            EXPECT_EQ(qGreen(p), qBlue(p));
            // Red falls from 255 to 200 while green falls to 0, so the difference grows with
            // coverage: about 100 at a half-covered edge and exactly 200 where the ink is full.
            // Reaching 200 shows that the colour came through unchanged.
            reddest = std::max(reddest, qRed(p) - qGreen(p));
        }
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(reddest, 200);
}

// Glyphs asked to be drawn without antialiasing are drawn as drawText draws them.
TEST(GlyphText, AFontWithoutAntialiasingIsDrawnAsDrawTextDrawsIt) {
    QFont sharp = Fonts::Comic(99);
    // Without antialiasing a pixel is either full ink or bare paper, so a smoothed glyph picture
    // used here would fail the exact comparison.
    sharp.setStyleStrategy(QFont::NoAntialias);
    const QString text = QStringLiteral("Кто это?");
    QImage ours(1000, 200, QImage::Format_RGB32), theirs = ours;
    ours.fill(Qt::white);
    theirs.fill(Qt::white);
    QPainter a(&ours), b(&theirs);
    DrawPlainText(a, ours.rect(), Centred, text, sharp, Qt::black);
    b.setFont(sharp);
    b.setPen(Qt::black);
    b.drawText(theirs.rect(), Centred, text);
    a.end();
    b.end();
    EXPECT_GT(Ink(theirs), 0);
    EXPECT_EQ(ours, theirs);
}

// The pictures kept stay within their bound however many glyphs a game draws.
TEST(GlyphText, TheKeptPicturesStayBounded) {
    QString many;
    // The 2500 characters are all different, so none can reuse the picture of an earlier one and
    // the store is pressed to grow.
    for (char16_t c = 0x4E00; c < 0x4E00 + 2500; ++c) many.append(QChar(c));
    QImage picture(3000, 2000, QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int part = 0; part < many.size(); part += 500) {
        picture.fill(Qt::white);
        DrawPlainText(painter, picture.rect(), Centred, many.mid(part, 500), Fonts::Comic(99), Qt::black);
        // The bound of 24 MiB, 25165824 bytes, is checked after each of the five parts of 500, so
        // that growth past it midway is seen even if a later part brings it down again.
        EXPECT_LE(GlyphPicturesBytes(), 24 * 1024 * 1024);
    }
    // A store that kept nothing would meet the bound as well.
    EXPECT_GT(GlyphPicturesBytes(), 0);
}

}  // namespace
