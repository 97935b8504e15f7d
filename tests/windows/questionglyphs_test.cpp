// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in pictures of fresh question buttons.
#include <gtest/gtest.h>

#include <QImage>

#include "Fonts.h"
#include "MainLayout.h"
#include "QuestionGlyphs.h"

using namespace tarvelin;

namespace {

constexpr QRgb White = 0xFFFFFFFF, Cyan = 0xFF00FFFF, Black = 0xFF000000;

TEST(QuestionGlyph, IsA33By33TwentyFourBitPicture) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const QImage glyph = QuestionGlyph(level, Fonts::Sans(11));
        EXPECT_EQ(glyph.size(), QSize(33, 33));
        EXPECT_EQ(glyph.depth(), 24);
        EXPECT_FALSE(glyph.hasAlphaChannel());
    }
}

TEST(QuestionGlyph, ACyanTileWithABlackOutlineAndWhiteOutsideItsCurvedCorners) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const QImage glyph = QuestionGlyph(level, Fonts::Sans(11));
        // White outside each curve, where the button face will show.
        for (QPoint corner : {QPoint(0, 0), QPoint(32, 0), QPoint(0, 32), QPoint(32, 32), QPoint(1, 1), QPoint(31, 31)})
            EXPECT_EQ(glyph.pixel(corner), White) << corner.x() << "," << corner.y();
        // The outline along each straight edge, and on the curve.
        for (QPoint edge : {QPoint(16, 0), QPoint(0, 16), QPoint(32, 16), QPoint(16, 32), QPoint(2, 1), QPoint(1, 2)})
            EXPECT_EQ(glyph.pixel(edge), Black) << edge.x() << "," << edge.y();
        // Cyan just inside the outline, and inside the curve.
        for (QPoint inside : {QPoint(16, 1), QPoint(1, 16), QPoint(31, 16), QPoint(16, 31), QPoint(2, 2)})
            EXPECT_EQ(glyph.pixel(inside), Cyan) << inside.x() << "," << inside.y();
        // Nothing white on the tile: white is the colour that turns see-through.
        for (int y = 1; y < 32; ++y)
            for (int x = 6; x < 27; ++x) ASSERT_NE(glyph.pixel(x, y), White) << x << "," << y;
    }
}

// The rows and columns holding dark pixels of the digit.
QRect DigitInk(const QImage& glyph) {
    QRect ink;
    for (int y = 2; y < 31; ++y)
        for (int x = 2; x < 31; ++x)
            if (qGray(glyph.pixel(x, y)) < 64) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(QuestionGlyph, TheDigitStandsInBlackInTheMiddleAbout17PixelsHigh) {
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const QRect ink = DigitInk(QuestionGlyph(level, Fonts::Sans(11)));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.height(), 15);
        EXPECT_LE(ink.height(), 19);
        EXPECT_NEAR(ink.center().x(), 16, 2);
        EXPECT_NEAR(ink.center().y(), 16, 2);
    }
}

TEST(QuestionGlyph, EveryLevelHasItsOwnPictureAndTheSameLevelTheSameOne) {
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(QuestionGlyph(level, Fonts::Sans(11)), QuestionGlyph(level, Fonts::Sans(11))) << level;
        for (int other = level + 1; other <= 5; ++other)
            EXPECT_NE(QuestionGlyph(level, Fonts::Sans(11)), QuestionGlyph(other, Fonts::Sans(11))) << level << " and " << other;
    }
}

TEST(QuestionGlyph, AllLevelsDrawnAtOnceAreEachLevelsOwnPicture) {
    for (double scale : {1.0, 1.5, 3.0}) {
        SCOPED_TRACE(scale);
        const QList<QImage> all = QuestionGlyphs(Fonts::Sans(11), scale);
        ASSERT_EQ(all.size(), 5);
        for (int level = 1; level <= 5; ++level) EXPECT_EQ(all[level - 1], QuestionGlyph(level, Fonts::Sans(11), scale)) << level;
    }
}

// The program carries the pictures it would draw at scale 1; after a change of the drawing or of
// the fonts, `cmake --build BUILD --target regenerate_question_pictures` draws them again.
TEST(QuestionGlyph, TheBuiltInPicturesAreWhatTheMainWindowsFaceDraws) {
    const QList<QImage> drawn = QuestionGlyphs(Fonts::Sans(MainLayout::WindowFont));
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const QImage builtIn = BuiltInQuestionPicture(level);
        EXPECT_EQ(builtIn.format(), QImage::Format_RGB888);
        EXPECT_EQ(builtIn, drawn[level - 1]);
    }
}

}  // namespace
