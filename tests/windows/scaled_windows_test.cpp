// SPDX-License-Identifier: GPL-3.0-or-later
// The four windows at the scales a classroom's screens call for, from a 1024 x 768 projector
// (0.8) to a 4K screen (3): every place scaled, and what is drawn drawn at the screen's pixels.
#include <QBitmap>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QSet>
#include <cmath>
#include <memory>

#include "Board.h"
#include "GameFolder.h"
#include "ImageButton.h"
#include "Label.h"
#include "ProgramWindows.h"
#include "RoundRectShape.h"

using namespace tarvelin;

namespace {

constexpr QRgb Cyan = 0xFF00FFFF, Black = 0xFF000000, White = 0xFFFFFFFF, Maroon = 0xFF800000;
constexpr QRgb Red = 0xFFFF0000, Lime = 0xFF00FF00, Silver = 0xFFC0C0C0;

class ScaledWindows : public windows_test::ProgramWindows, public ::testing::WithParamInterface<double> {
protected:
    ScaledWindows() : windows_test::ProgramWindows(1, std::make_unique<GameFolder>(), Scale(GetParam())) {}

    const Scale scale{GetParam()};

    QRect Scaled(int left, int top, int width, int height) const { return scale.Rect(QRect(left, top, width, height)); }
    QRect GeometryOf(const QWidget& window, const char* name) const {
        QWidget* widget = In(window, QString::fromLatin1(name));
        return widget ? widget->geometry() : QRect();
    }
    // A pixel of the window's own picture, at a point given in the window's (scaled) pixels.
    static QRgb PixelOf(const QImage& picture, QPoint point) { return picture.pixel(point) | 0xFF000000; }
};

TEST_P(ScaledWindows, TheMainWindowAndEveryControlTakeTheirScaledPlaces) {
    EXPECT_EQ(Forma.size(), scale.Size({1255, 693}));
    struct Place {
        const char* name;
        QRect design;
    } places[] = {
        {"Panel", {56, 72, 561, 561}},     {"spb11", {896, 120, 37, 37}},    {"spb55", {1088, 344, 37, 37}},
        {"Label1", {62, 8, 16, 37}},       {"Label20", {15, 494, 21, 37}},   {"Panel1", {704, 472, 457, 161}},
        {"BitBtn1", {62, 96, 89, 33}},     {"BitBtn2", {296, 96, 83, 33}},
    };
    for (const Place& place : places)
        EXPECT_EQ(GeometryOf(Forma, place.name), scale.Rect(place.design)) << place.name;
    // The cells stand at their scaled places and overlap their neighbours by one line, as at 1 by
    // one pixel: no gaps, no doubled bevels.
    const int line = scale.Line(1);
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column) {
            const QRect cell = Forma.CellButton(row, column).geometry();
            ASSERT_EQ(cell.topLeft(), scale.Point({48 + 49 * (column - 1), 48 + 49 * (row - 1)})) << row << "," << column;
            if (column < 10) {
                ASSERT_EQ(Forma.CellButton(row, column + 1).x(), cell.right() + 1 - line) << row << "," << column;
            }
            if (row < 10) {
                ASSERT_EQ(Forma.CellButton(row + 1, column).y(), cell.bottom() + 1 - line) << row << "," << column;
            }
        }
    // The last one ends where the design's does, at 538, 538 in the panel at 1.
    EXPECT_EQ(Forma.CellButton(10, 10).geometry().bottomRight(), scale.Point({538, 538}) + QPoint(line - 1, line - 1));
    // Labels that size themselves to their text keep their scaled top-left corner, in a font
    // whose character height is scaled too.
    for (const char* name : {"Tema1", "Red", "Green"}) {
        SCOPED_TRACE(name);
        auto* label = In<QLabel>(Forma, QString::fromLatin1(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().pixelSize(), scale.Px(name[0] == 'T' ? 31 : 33));
    }
    EXPECT_EQ(In(Forma, "Tema1")->pos(), scale.Point({725, 120}));
    EXPECT_EQ(In(Forma, "Red")->pos(), scale.Point({88, 24}));
    EXPECT_EQ(In(Forma, "BitBtn1")->font().pixelSize(), scale.Px(11));
}

TEST_P(ScaledWindows, TheMainWindowShowsItsColoursWhereTheDesignHasThem) {
    const QImage picture = Forma.grab().toImage();
    ASSERT_EQ(picture.size(), Forma.size());
    const QPoint panel = scale.Point({56, 72});
    // The board's silver beyond its last cell, the score labels' red and lime.
    EXPECT_EQ(PixelOf(picture, panel + scale.Point({550, 550})), Silver);
    EXPECT_EQ(PixelOf(picture, In(Forma, "Red")->geometry().translated(scale.Point({704, 472})).center()), Red);
    EXPECT_EQ(PixelOf(picture, In(Forma, "Green")->geometry().translated(scale.Point({704, 472})).center()), Lime);
}

TEST_P(ScaledWindows, QuestionButtonsShowTheirTileDrawnSharpAtTheScreensPixels) {
    auto* button = In<ImageButton>(Forma, QStringLiteral("spb11"));
    ASSERT_NE(button, nullptr);
    const int side = std::max(1, scale.Px(33)), line = scale.Line(1);
    ASSERT_EQ(button->Shown().size(), QSize(side, side)) << "drawn at its shown size, not enlarged";
    EXPECT_EQ(button->Picture().size(), QSize(33, 33)) << "the design's picture stays as it was";
    // Across the middle of the tile, from its left edge to short of the digit: exactly the outline's
    // width in black, then pure cyan, with no blended pixels that an enlargement would leave.
    const QImage tile = button->Shown();
    for (int x = 0; x < side * 3 / 10; ++x) EXPECT_EQ(tile.pixel(x, side / 2) | 0xFF000000, x < line ? Black : Cyan) << x;
    // On the button, the tile sits in the middle.
    const QImage shown = button->grab().toImage();
    const QPoint tileCorner((button->width() - side) / 2, (button->height() - side) / 2);
    EXPECT_EQ(PixelOf(shown, tileCorner + QPoint(0, side / 2)), Black);
    EXPECT_EQ(PixelOf(shown, tileCorner + QPoint(line, side / 2)), Cyan);
}

TEST_P(ScaledWindows, ButtonBevelsAreAsManyPixelsWideAsTheScaleMakesALine) {
    auto* cell = In<ImageButton>(Forma, QStringLiteral("sb55"));
    ASSERT_NE(cell, nullptr);
    const QImage shown = cell->grab().toImage();
    const QPalette& colours = cell->palette();
    const int line = scale.Line(1), middle = cell->height() / 2;
    for (int i = 0; i < 3 * line; ++i) {
        SCOPED_TRACE(i);
        const QRgb left = PixelOf(shown, {i, middle}), right = PixelOf(shown, {cell->width() - 1 - i, middle});
        if (i < line) {
            EXPECT_EQ(left, colours.light().color().rgb());
            EXPECT_EQ(right, colours.shadow().color().rgb());
        } else if (i < 2 * line) {
            EXPECT_EQ(right, colours.dark().color().rgb());
        } else {
            EXPECT_EQ(right, colours.button().color().rgb());
        }
    }
}

TEST_P(ScaledWindows, PicturesFromTheGameFolderAreScaledSmoothlyToTheCell) {
    Forma.Show();
    const std::vector<windows_test::Cell> water = CellsHolding(ckWater);
    ASSERT_FALSE(water.empty());
    Click(Forma, windows_test::CellName(water.front()));
    ImageButton& cell = Forma.CellButton(water.front().row, water.front().column);
    ASSERT_EQ(cell.Picture().size(), QSize(46, 46)) << "im/mimo.bmp as the file has it";
    const QImage shown = cell.Shown();
    EXPECT_EQ(shown.size(), scale.Size({46, 46}));
    if (GetParam() == 1.0) {
        // At 1 every pixel is the file's own.
        for (int y = 0; y < 46; ++y)
            for (int x = 0; x < 46; ++x)
                if (qAlpha(shown.pixel(x, y)) == 255) {
                    ASSERT_EQ(shown.pixel(x, y), cell.Picture().pixel(x, y)) << x << "," << y;
                }
        return;
    }
    // Scaled smoothly, the picture holds colours the file never had.
    QSet<QRgb> original, scaled;
    const QImage file = cell.Picture().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < file.height(); ++y)
        for (int x = 0; x < file.width(); ++x) original.insert(file.pixel(x, y));
    const QImage plain = shown.convertToFormat(QImage::Format_ARGB32);
    int blended = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (qAlpha(plain.pixel(x, y)) == 255 && !original.contains(plain.pixel(x, y))) ++blended;
    EXPECT_GT(blended, plain.width());
}

TEST_P(ScaledWindows, TheQuestionCardIsTheWindowsShapeToThePixelWithItsOutlineScaled) {
    EXPECT_EQ(Form1.size(), scale.Size({414, 478}));
    const QRect card = Scaled(8, 8, 393, 465);
    EXPECT_EQ(GeometryOf(Form1, "Shape"), card);
    EXPECT_EQ(GeometryOf(Form1, "question"), Scaled(16, 40, 377, 361));
    EXPECT_EQ(GeometryOf(Form1, "BitBtn1"), Scaled(144, 424, 97, 25));
    EXPECT_EQ(In(Form1, "tim1")->pos(), scale.Point({24, 424}));
    EXPECT_EQ(In(Form1, "tim2")->pos(), scale.Point({360, 424}));

    // The colour key: exactly the maroon background is cut away, nothing of the card. (The
    // countdowns' white boxes reach past the card's lower corners; the shape cuts them off there.)
    Form1.Show();  // the window is cut to the card when it is first shown
    const QRegion shape = Form1.mask();
    EXPECT_EQ(shape.boundingRect(), card);
    QRegion labels;
    for (const char* name : {"question", "tim1", "tim2", "BitBtn1"}) labels += GeometryOf(Form1, name);
    const QImage picture = Form1.grab().toImage();
    ASSERT_EQ(picture.size(), Form1.size());
    int maroonInside = 0, cardOutside = 0;
    QPoint firstInside, firstOutside;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool maroon = PixelOf(picture, {x, y}) == Maroon, inside = shape.contains(QPoint(x, y));
            if (inside && maroon && maroonInside++ == 0) firstInside = {x, y};
            if (!inside && !maroon && !labels.contains(QPoint(x, y)) && cardOutside++ == 0) firstOutside = {x, y};
        }
    EXPECT_EQ(maroonInside, 0) << "pixels of the key colour left inside the window's shape, the first at "
                               << firstInside.x() << ", " << firstInside.y();
    EXPECT_EQ(cardOutside, 0) << "pixels of the card cut off by the window's shape, the first at " << firstOutside.x()
                              << ", " << firstOutside.y() << ": " << std::hex << PixelOf(picture, firstOutside);

    // The outline along the card's top edge, as wide as a line at this scale, then the white card.
    const int line = scale.Line(1), middle = card.center().x();
    for (int i = 0; i < line; ++i) EXPECT_EQ(PixelOf(picture, {middle, card.top() + i}), Black) << i;
    EXPECT_EQ(PixelOf(picture, {middle, card.top() + line}), White);
    EXPECT_EQ(PixelOf(picture, {middle, card.top() - 1}), Maroon);
    Form1.Timer1.SetEnabled(false);
    Form1.Close();
}

TEST_P(ScaledWindows, TheDoneButtonsCheckMarkIsDrawnAtItsShownSize) {
    auto* done = In<QPushButton>(Form1, QStringLiteral("BitBtn1"));
    ASSERT_NE(done, nullptr);
    const int side = scale.Px(16);
    EXPECT_EQ(done->iconSize(), QSize(side, side));
    EXPECT_TRUE(done->icon().availableSizes().contains(QSize(side, side))) << "a picture of exactly that size";
    EXPECT_EQ(done->font().pixelSize(), scale.Px(11));
    EXPECT_EQ(In<QLabel>(Form1, QStringLiteral("question"))->font().pixelSize(), scale.Px(33));
    EXPECT_EQ(In<QLabel>(Form1, QStringLiteral("tim1"))->font().pixelSize(), scale.Px(25));
}

TEST_P(ScaledWindows, TheBannersFixedPlaceOnTheScreenScalesWithIt) {
    Form2.Show();
    EXPECT_EQ(Form2.pos(), scale.Point({330, 280}));
    EXPECT_EQ(Form2.size(), scale.Size({616, 115}));
    EXPECT_EQ(In(Form2, "Label1")->pos(), scale.Point({96, 40}));
    EXPECT_EQ(In(Form2, "Label1")->font().pixelSize(), scale.Px(33));
    const QImage picture = Form2.grab().toImage();
    EXPECT_EQ(PixelOf(picture, {1, 1}), 0xFFFF00FF) << "fuchsia";
    Form2.Timer1.SetEnabled(false);
    Form2.Close();
}

TEST_P(ScaledWindows, TheGameOverWindowIsScaledAndFadesAsAtOne) {
    EXPECT_EQ(fgend.size(), scale.Size({497, 175}));
    EXPECT_EQ(GeometryOf(fgend, "Label1"), Scaled(8, 72, 481, 29));
    EXPECT_EQ(In(fgend, "Label1")->font().pixelSize(), scale.Px(25));
    fgend.Show();
    const double seen[] = {1, 1, 1, 0, 0, 0, 1, 1, 1, 0};  // after ticks 1..10
    for (int tick = 1; tick <= 10; ++tick) {
        fgend.Timer1.Fire();
        EXPECT_EQ(fgend.windowOpacity(), seen[tick - 1]) << "after tick " << tick;
    }
    fgend.Timer1.SetEnabled(false);
    fgend.Close();
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledWindows, ::testing::Values(0.75, 0.8, 1.0, 1.25, 1.5, 2.0, 3.0),
                         [](const auto& info) { return std::string("x").append(std::to_string(int(std::lround(info.param * 100)))); });

}  // namespace
