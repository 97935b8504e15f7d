// SPDX-License-Identifier: GPL-3.0-or-later
// The deferred icon: nothing drawn until pixels are wanted, then each picture once, and in every
// answer the same as an icon given the same pictures at once.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "CheckMarkIcon.h"
#include "DeferredIcon.h"

using namespace tarvelin;

namespace {

// A picture that shows its side: a filled square, its colour from the side.
QPixmap Square(int side) {
    QPixmap picture(side, side);
    // Sides 16 and 32 give reds of 48 and 96, so a pixel tells which picture it came from. The
    // partial alpha of 180 makes painting a picture twice visible too.
    picture.fill(QColor(side * 3 % 256, 200, 40, 180));
    return picture;
}

// Brings both sides of a comparison to one format, since images that hold the same picture in
// different formats need not compare equal.
QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

TEST(DeferredIcon, DrawsNothingUntilItsPixelsAreWantedThenEachPictureOnce) {
    // Records the sides in the order they are drawn. The icon's function holds a reference to this
    // list, so the list is declared first and outlives the icons.
    QList<int> drawn;
    const QIcon icon = DeferredIcon({16, 32}, [&drawn](int side) {
        drawn.push_back(side);
        return Square(side);
    });
    const QIcon copy = icon;  // as a button keeps it
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    EXPECT_EQ(icon.actualSize({24, 24}), QSize(24, 24));
    EXPECT_TRUE(drawn.isEmpty()) << "sizes need no pixels";

    // Asking the copy for 16 draws both pictures, not just the one that fits, as the record then
    // shows.
    EXPECT_EQ(Pixels(copy.pixmap(16, 16)), Pixels(Square(16)));
    EXPECT_EQ(drawn, (QList<int>{16, 32}));
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. On a transparent canvas the half-transparent picture
    // keeps its exact values, so it can be compared with the square itself.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(0, 0, 32, 32));
    painter.end();
    EXPECT_EQ(canvas.copy(0, 0, 32, 32), Pixels(Square(32)));
    EXPECT_EQ(drawn, (QList<int>{16, 32})) << "drawn once, shared by the copies";
}

TEST(DeferredIcon, AnswersAsAnIconGivenThePicturesAtOnce) {
    const QList<int> sides{16, 32};
    QIcon eager;
    for (int side : sides) eager.addPixmap(Square(side));
    const QIcon deferred = DeferredIcon(sides, Square);
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    const QIcon::State states[] = {QIcon::Off, QIcon::On};
    // Sizes below, at, between and above the two pictures, with some that are not square, so that
    // both the choice of picture and the scaling are compared.
    const QSize asked[] = {{1, 1}, {8, 8}, {16, 16}, {17, 17}, {20, 12}, {12, 30}, {32, 32}, {33, 33}, {64, 64}, {100, 40}};
    for (QIcon::Mode mode : modes)
        for (QIcon::State state : states) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " state " << state);
            EXPECT_EQ(deferred.availableSizes(mode, state), eager.availableSizes(mode, state));
            for (const QSize& size : asked) {
                SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
                EXPECT_EQ(deferred.actualSize(size, mode, state), eager.actualSize(size, mode, state));
                EXPECT_EQ(Pixels(deferred.pixmap(size, mode, state)), Pixels(eager.pixmap(size, mode, state)));
                // At a ratio of 2.0 a request for 16 x 16 wants 32 pixels a side, which can select
                // the other picture.
                EXPECT_EQ(Pixels(deferred.pixmap(size, 2.0, mode, state)), Pixels(eager.pixmap(size, 2.0, mode, state)));
            }
        }
    // With no sides there is nothing to show, so the icon is null, like a QIcon that was given no
    // pictures.
    EXPECT_TRUE(DeferredIcon({}, Square).isNull());
}

TEST(CheckMarkIcon, HoldsTheMarkAtItsSideAndTwiceThat) {
    for (int side : {16, 24, 48}) {
        const QIcon icon = CheckMarkIcon(side);
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{side, side}, {2 * side, 2 * side}}));
        const QImage mark = Pixels(icon.pixmap(side, side));
        ASSERT_EQ(mark.size(), QSize(side, side));
        // Counts pixels that are more than half opaque and over twice as green as red, which
        // leaves out the faint edges. More than one such pixel per row on average, at least 17 of
        // 256 at side 16, shows that a mark was really drawn.
        int green = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (QColor c = mark.pixelColor(x, y); c.alpha() > 128 && c.green() > 2 * c.red()) ++green;
        EXPECT_GT(green, side) << side;
    }
}

}  // namespace
