// SPDX-License-Identifier: GPL-3.0-or-later
// A label that keeps its drawn text: it shows what a label drawing itself shows (its large glyphs
// copied from their pictures), whatever text it is given, and a new text replaces the old one at once.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "DrawnAlike.h"
#include "Fonts.h"
#include "Label.h"

using namespace tarvelin;
using tarvelin::test::DrawnAlike;

namespace {

// A white card with one word-wrapped, centred label on it, the way the question card holds its
// question, drawn by its own painting or from the picture it keeps.
struct Card {
    // Both kinds of card get the same size, colours, font and wrapping, so two cards made with the
    // same height differ only in whether KeepDrawn was called, and a difference between their
    // pictures comes from that.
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
    // The caption stays set afterwards, so a later Grab shows the same text without setting it
    // again.
    QImage Shown(const QString& text) {
        label->SetCaption(text);
        return Grab();
    }
    // Grabbing the card takes in the label on its white ground; the fixed format lets pictures of
    // two cards be compared pixel by pixel.
    QImage Grab() { return card.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QWidget card;
    Label* label;
};

// Counts pixels with a grey below 128. With black text on white, a blank card gives 0.
int DarkPixels(const QImage& picture) {
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

TEST(KeptLabel, ShowsWhatTheLabelDrawingItselfShowsForEachTextInTurn) {
    // The order matters: neighbouring texts differ, and the empty one stands between two others,
    // so the kept text must both vanish and come back.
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
        // Null in the first round, when there is no earlier text to differ from.
        QImage before;
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            const QImage shown = kept.Shown(text);
            const QImage expected = drawn.Shown(text);
            ASSERT_EQ(shown.size(), expected.size());
            EXPECT_EQ(DrawnAlike(shown, expected).toStdString(), "");
            // Checked both ways: the empty text must leave exactly 0 dark pixels, each other text
            // at least one.
            EXPECT_EQ(DarkPixels(shown) > 0, !text.isEmpty()) << "the text is drawn";
            if (!before.isNull()) {
                EXPECT_NE(shown, before) << "the new text replaced the old";
            }
            before = shown;
        }
    }
}

TEST(KeptLabel, DrawnAheadOfItsCaptionItShowsTheCaptionAsWhenDrawnAtSetting) {
    // In the second round the short text is drawn ahead while the long one is still the caption.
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
        EXPECT_EQ(DrawnAlike(shown, expected).toStdString(), "");
        // Two blank cards would also be alike, so the text itself must be seen.
        EXPECT_GT(DarkPixels(shown), 0);
    }
}

TEST(KeptLabel, DrawnAheadOfANewTextItShowsItsOldCaptionUntilTheNewOneIsSet) {
    const QString old = QStringLiteral("Вопрос"), next = QStringLiteral("Сколько ног у паука?");
    Card kept(99, true), drawn(99, false);
    // Both expected pictures are taken first, from one card; setting the second caption leaves the
    // first picture as it was.
    const QImage oldShown = drawn.Shown(old), nextShown = drawn.Shown(next);
    kept.Shown(old);
    kept.label->DrawAhead(next);
    // Grab rather than Shown, which would set a caption and end the state being looked at.
    const QImage meanwhile = kept.Grab();
    EXPECT_EQ(DrawnAlike(meanwhile, oldShown).toStdString(), "") << "still the old caption";
    const QImage after = kept.Shown(next);
    EXPECT_EQ(DrawnAlike(after, nextShown).toStdString(), "");
}

}  // namespace
