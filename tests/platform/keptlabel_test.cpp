// SPDX-License-Identifier: GPL-3.0-or-later
// A label that keeps its drawn text: it shows what a label drawing itself shows, whatever text
// it is given, and a new text replaces the old one at once.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "Fonts.h"
#include "Label.h"

using namespace tarvelin;

namespace {

// A white card with one word-wrapped, centred label on it, the way the question card holds its
// question, drawn by its own painting or from the picture it keeps.
struct Card {
    Card(int pixelHeight, bool kept) {
        card.resize(700, 560);
        QPalette white = card.palette();
        white.setColor(QPalette::Window, Qt::white);
        card.setPalette(white);
        card.setAutoFillBackground(true);
        label = new Label(&card, QStringLiteral("question"), QRect(37, 41, 610, 480), Fonts::Comic(pixelHeight), false);
        label->WrapCentred();
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(colours);
        if (kept) label->KeepDrawn();
    }
    QImage Shown(const QString& text) {
        label->SetCaption(text);
        return Grab();
    }
    QImage Grab() { return card.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QWidget card;
    Label* label;
};

// The largest difference of a colour channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

int DarkPixels(const QImage& picture) {
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

TEST(KeptLabel, ShowsWhatTheLabelDrawingItselfShowsForEachTextInTurn) {
    const QString texts[] = {
        QStringLiteral("Вопрос"),
        QStringLiteral("Это животное неделями обходится без воды и носит запас жира в горбах. Кого называют "
                       "«кораблём пустыни»?"),
        QString(),
        QStringLiteral("x²+y² = 25; √16 = ?"),
    };
    for (const int height : {33, 99}) {
        SCOPED_TRACE(height);
        Card kept(height, true), drawn(height, false);
        QImage before;
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            const QImage shown = kept.Shown(text);
            const QImage expected = drawn.Shown(text);
            ASSERT_EQ(shown.size(), expected.size());
            EXPECT_LE(LargestDifference(shown, expected), 2) << "the same pixels, up to two grey levels at edges of large glyphs";
            EXPECT_EQ(DarkPixels(shown), DarkPixels(expected));
            EXPECT_EQ(DarkPixels(shown) > 0, !text.isEmpty()) << "the text is drawn";
            if (!before.isNull()) {
                EXPECT_NE(shown, before) << "the new text replaced the old";
            }
            before = shown;
        }
    }
}

TEST(KeptLabel, DrawnAheadOfItsCaptionItShowsTheCaptionAsWhenDrawnAtSetting) {
    const QString texts[] = {
        QStringLiteral("Жук — насекомое, и у него шесть ног. Паук к насекомым не относится. Сколько ног у паука?"),
        QStringLiteral("Вопрос"),
    };
    Card kept(99, true), drawn(99, false);
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        kept.label->DrawAhead(text);
        const QImage shown = kept.Shown(text);
        const QImage expected = drawn.Shown(text);
        EXPECT_LE(LargestDifference(shown, expected), 2);
        EXPECT_EQ(DarkPixels(shown), DarkPixels(expected));
        EXPECT_GT(DarkPixels(shown), 0);
    }
}

TEST(KeptLabel, DrawnAheadOfANewTextItShowsItsOldCaptionUntilTheNewOneIsSet) {
    const QString old = QStringLiteral("Вопрос"), next = QStringLiteral("Сколько ног у паука?");
    Card kept(99, true), drawn(99, false);
    const QImage oldShown = drawn.Shown(old), nextShown = drawn.Shown(next);
    kept.Shown(old);
    kept.label->DrawAhead(next);
    const QImage meanwhile = kept.Grab();
    EXPECT_LE(LargestDifference(meanwhile, oldShown), 2) << "still the old caption";
    EXPECT_EQ(DarkPixels(meanwhile), DarkPixels(oldShown));
    const QImage after = kept.Shown(next);
    EXPECT_LE(LargestDifference(after, nextShown), 2);
    EXPECT_EQ(DarkPixels(after), DarkPixels(nextShown));
}

}  // namespace
