// SPDX-License-Identifier: GPL-3.0-or-later
// The image button: raised, clicked by the mouse without taking the focus, showing its picture
// centred with the bottom-left pixel's colour see-through, and keeping it when a load fails.
#include <gtest/gtest.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <qdrawutil.h>

#include "GameError.h"
#include "GameFolder.h"
#include "ImageButton.h"
#include "ButtonPictures.h"
#include "Fonts.h"
#include "QuestionGlyphs.h"

using namespace tarvelin;

namespace {

struct ButtonOnWindow : testing::Test {
    QWidget window;
    ImageButton* button = new ImageButton(&window, QStringLiteral("sb37"), QRect(10, 20, 50, 50));
    ImageButton* blank = new ImageButton(&window, QStringLiteral("blank"), QRect(70, 20, 50, 50));

    ButtonOnWindow() { window.resize(200, 100); }
};

// A 21 x 21 picture on a key colour, the key also used for a dot in the middle of a blue square.
QImage KeyedPicture() {
    QImage picture(21, 21, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int y = 5; y < 16; ++y)
        for (int x = 5; x < 16; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
    picture.setPixel(10, 10, qRgb(255, 0, 0));
    return picture;
}

TEST_F(ButtonOnWindow, TakesItsNameAndGeometryAndNeverTheFocus) {
    EXPECT_EQ(button->objectName(), "sb37");
    EXPECT_EQ(button->geometry(), QRect(10, 20, 50, 50));
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(button->isCheckable());
    EXPECT_EQ(button->Tag(), 0);
    EXPECT_TRUE(button->Picture().isNull());
    EXPECT_EQ(window.findChild<ImageButton*>("sb37"), button);
}

TEST_F(ButtonOnWindow, AMouseClickClicksOnceLeavesTheFocusAndDoesNotStayDown) {
    auto* focused = new QPushButton(QStringLiteral("ОЧКИ"), &window);
    focused->setGeometry(130, 20, 60, 30);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus());
    QSignalSpy clicks(button, &QAbstractButton::clicked);

    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(focused->hasFocus());
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(button->isChecked());
}

TEST_F(ButtonOnWindow, ShowsThePictureCentredWithTheBottomLeftColourSeeThrough) {
    button->SetPicture(KeyedPicture());
    EXPECT_EQ(button->Picture(), KeyedPicture());
    const QImage shown = button->grab().toImage();
    const QImage face = blank->grab().toImage();
    const QPoint topLeft((50 - 21) / 2, (50 - 21) / 2);

    EXPECT_EQ(shown.pixel(topLeft + QPoint(5, 5)), qRgb(0, 0, 255)) << "first blue pixel";
    EXPECT_EQ(shown.pixel(topLeft + QPoint(15, 15)), qRgb(0, 0, 255)) << "last blue pixel";
    EXPECT_EQ(shown.pixel(topLeft + QPoint(4, 5)), face.pixel(topLeft + QPoint(4, 5))) << "key left of the square";
    EXPECT_EQ(shown.pixel(topLeft + QPoint(10, 10)), face.pixel(topLeft + QPoint(10, 10))) << "key inside the square";
    EXPECT_EQ(shown.pixel(topLeft + QPoint(0, 20)), face.pixel(topLeft + QPoint(0, 20))) << "bottom-left itself";
    // Nothing red anywhere: every key pixel lets the face through.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ASSERT_NE(shown.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
}

TEST_F(ButtonOnWindow, TheBuiltInPictureShowsCyanWithItsWhiteCornersSeeThrough) {
    button->SetPicture(QuestionGlyph(1, Fonts::Sans(11)));
    button->resize(37, 37);
    blank->resize(37, 37);
    const QImage shown = button->grab().toImage();
    const QImage face = blank->grab().toImage();
    EXPECT_EQ(shown.pixel(2, 2), face.pixel(2, 2)) << "white corner of the picture";
    EXPECT_EQ(shown.pixel(2, 34), face.pixel(2, 34)) << "white corner of the picture";
    EXPECT_EQ(shown.pixel(2 + 4, 2 + 16), qRgb(0, 255, 255));
    EXPECT_EQ(shown.pixel(2, 2 + 16), qRgb(0, 0, 0)) << "outline";
}

// The frame is the toolkit's own Windows button frame, pixel for pixel, raised and pressed, at
// the sizes of the board's cells and question buttons and at a few others.
TEST_F(ButtonOnWindow, TheFrameIsTheWindowsButtonFrameRaisedAndPressed) {
    for (const QSize size : {QSize(5, 5), QSize(6, 9), QSize(37, 37), QSize(58, 58), QSize(40, 25)}) {
        for (const bool down : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()) + (down ? ", pressed" : ""));
            blank->resize(size);
            blank->setDown(down);
            const QImage drawn = blank->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QImage expected(size, QImage::Format_RGB32);
            expected.fill(Qt::magenta);
            QPainter painter(&expected);
            const QBrush face = blank->palette().brush(QPalette::Button);
            qDrawWinButton(&painter, QRect(QPoint(), size), blank->palette(), down, &face);
            painter.end();
            ASSERT_EQ(drawn.size(), size);
            int differing = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
    }
}

TEST_F(ButtonOnWindow, PressedThePictureSinksByOnePixel) {
    button->SetPicture(KeyedPicture());
    button->setDown(true);
    const QImage pressed = button->grab().toImage();
    const QPoint firstBlue((50 - 21) / 2 + 5, (50 - 21) / 2 + 5);
    EXPECT_NE(pressed.pixel(firstBlue), qRgb(0, 0, 255));
    EXPECT_EQ(pressed.pixel(firstBlue + QPoint(1, 1)), qRgb(0, 0, 255));
}

class ButtonInFolder : public ButtonOnWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkdir("im"));
        button->SetPicture(QuestionGlyph(3, Fonts::Sans(11)));
    }

    std::string LoadFailure(const std::string& path) {
        try {
            pictures.Load(*button, path);
        } catch (const tarvelin::GameError& error) {
            return error.what();
        }
        return "(loaded)";
    }

    ButtonPictures pictures;

private:
    GameFolder folder_{GameFolder::Start::Empty};
};

TEST_F(ButtonInFolder, LoadingReplacesThePicture) {
    QImage picture(46, 46, QImage::Format_RGB32);
    picture.fill(qRgb(20, 90, 200));
    ASSERT_TRUE(picture.save("im/mimo.bmp", "BMP"));
    pictures.Load(*button, "im/mimo.bmp");
    EXPECT_EQ(button->Picture().size(), QSize(46, 46));
    EXPECT_EQ(button->Picture().pixel(23, 23), qRgb(20, 90, 200));
}

TEST_F(ButtonInFolder, AFailedLoadKeepsThePictureAndPassesTheErrorOn) {
    const QImage before = button->Picture();
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save("im/kor.bmp", "PNG"));  // a PNG by a BMP's name

    EXPECT_EQ(LoadFailure("im/kor.bmp"), "Bitmap image is not valid");
    EXPECT_EQ(button->Picture(), before);
    const std::string missing = LoadFailure("im/priz.bmp");
    EXPECT_EQ(missing.rfind("Cannot open file \"" + QFileInfo("im/priz.bmp").absoluteFilePath().toStdString() + "\". ", 0), 0u)
        << missing;
    EXPECT_EQ(button->Picture(), before);
}

// Decoded ahead, a picture shows nothing until it is loaded, and then it is the file as it is by
// then; a file that cannot be read ahead is said to be wrong when it is loaded, as without it.
TEST_F(ButtonInFolder, APictureReadAheadIsLoadedAsTheFileStandsThen) {
    const QImage before = button->Picture();
    QImage blue(46, 46, QImage::Format_RGB32);
    blue.fill(qRgb(20, 90, 200));
    ASSERT_TRUE(blue.save("im/mimo.bmp", "BMP"));
    EXPECT_TRUE(pictures.Prepare(*blank, "im/mimo.bmp"));
    EXPECT_EQ(button->Picture(), before);
    pictures.Load(*button, "im/mimo.bmp");
    EXPECT_EQ(button->Picture().pixel(23, 23), qRgb(20, 90, 200));

    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(qRgb(10, 160, 30));
    ASSERT_TRUE(pictures.Prepare(*blank, "im/mimo.bmp"));
    ASSERT_TRUE(green.save("im/mimo.bmp", "BMP"));
    pictures.Load(*button, "im/mimo.bmp");
    EXPECT_EQ(button->Picture().size(), QSize(40, 40)) << "changed after it was read ahead";
    EXPECT_EQ(button->Picture().pixel(20, 20), qRgb(10, 160, 30));

    const QImage loaded = button->Picture();
    EXPECT_FALSE(pictures.Prepare(*blank, "im/priz.bmp"));
    EXPECT_EQ(LoadFailure("im/priz.bmp").rfind("Cannot open file", 0), 0u);
    EXPECT_EQ(button->Picture(), loaded);
}

}  // namespace

namespace {

// A picture whose every pixel tells where it lies, with the colour of its bottom-left pixel also
// inside, where the button's middle shows it, unless it is to be `plain`.
QImage LargePicture(QSize size, QRgb tint, bool plain = false) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x % 251, y % 241, qBlue(tint)));
    const QRgb key = picture.pixel(0, size.height() - 1);
    if (plain) return picture;
    for (int y = size.height() / 2 - 3; y < size.height() / 2 + 3; ++y)
        for (int x = size.width() / 2 - 3; x < size.width() / 2 + 3; ++x) picture.setPixel(x, y, key);
    return picture;
}

TEST_F(ButtonInFolder, APictureLargerThanTheButtonShowsItsMiddleAndIsKeptOnlyAsFarAsItIsSeen) {
    const QSize size(301, 257);
    const QImage picture = LargePicture(size, qRgb(0, 0, 60));
    ASSERT_TRUE(picture.save("im/mimo.bmp", "BMP"));
    pictures.Load(*button, "im/mimo.bmp");
    EXPECT_EQ(button->PictureSize(), size);
    EXPECT_LE(button->Picture().width(), 52) << "kept: what the button can show, up or pressed";
    EXPECT_LE(button->Picture().height(), 52);
    EXPECT_LE(button->Shown().width(), 52);

    const QImage face = blank->grab().toImage();
    const QRgb key = picture.pixel(0, size.height() - 1);
    for (const bool down : {false, true}) {
        SCOPED_TRACE(down ? "pressed" : "up");
        button->setDown(down);
        const QImage shown = button->grab().toImage();
        // Centred as the whole picture would be: its pixel (x, y) at (x - 125, y - 103) on the
        // button, one pixel further right and down when pressed.
        const int shift = down ? 1 : 0;
        int differing = 0;
        for (int y = shift; y < 50; ++y)
            for (int x = shift; x < 50; ++x) {
                const QRgb given = picture.pixel(x - shift + 125, y - shift + 103);
                const QRgb expected = given == key ? face.pixel(x, y) : given;
                differing += shown.pixel(x, y) != expected;
            }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(ButtonInFolder, AtAScaleALargePictureShowsAsTheWholePictureScaledWould) {
    const Scale scale(1.5);
    auto* scaled = new ImageButton(&window, QStringLiteral("scaled"), scale.Rect({0, 0, 50, 50}), scale);
    auto* face = new ImageButton(&window, QStringLiteral("face"), scale.Rect({0, 0, 50, 50}), scale);
    // Without the transparent colour inside: where a picture meets it, the smoothing of the cut
    // picture may blend a fraction of a pixel differently.
    const QImage picture = LargePicture({203, 181}, qRgb(0, 0, 90), true);
    ASSERT_TRUE(picture.save("im/kor.bmp", "BMP"));
    pictures.Load(*scaled, "im/kor.bmp");
    EXPECT_LE(scaled->Shown().width(), 77);

    // The whole picture keyed, scaled and drawn centred, as a button drew it before it was cut.
    const QImage whole = scale.Picture(WithTransparentKey(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QImage expected = face->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&expected);
    painter.drawImage(QPoint((expected.width() - whole.width()) / 2, (expected.height() - whole.height()) / 2), whole);
    painter.end();
    const QImage shown = scaled->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), expected.size());
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 3) << "the smoothing of a cut picture reads the same neighbours";
}

TEST_F(ButtonInFolder, ButtonsShareOnePictureOfAFileAndAChangedOrMissingFileIsMetAtTheNextLoad) {
    auto* other = new ImageButton(&window, QStringLiteral("other"), QRect(0, 0, 50, 50));
    auto* third = new ImageButton(&window, QStringLiteral("third"), QRect(0, 0, 50, 50));
    ASSERT_TRUE(LargePicture({120, 120}, qRgb(0, 0, 10)).save("im/mimo.bmp", "BMP"));
    pictures.Load(*button, "im/mimo.bmp");
    pictures.Load(*other, "im/mimo.bmp");
    EXPECT_EQ(button->Picture().constBits(), other->Picture().constBits()) << "one picture for both buttons";

    // Replaced between two shots (saved as a new file put in its place, as editors do): read again
    // for the next button; the earlier ones keep theirs.
    const QImage before = button->Picture();
    ASSERT_TRUE(LargePicture({120, 120}, qRgb(0, 0, 200)).save("im/new.bmp", "BMP"));
    ASSERT_EQ(std::rename("im/new.bmp", "im/mimo.bmp"), 0);
    pictures.Load(*third, "im/mimo.bmp");
    EXPECT_EQ(qBlue(third->Picture().pixel(0, 0)), 200);
    EXPECT_EQ(button->Picture(), before);
    EXPECT_EQ(other->Picture(), before);

    // Gone or broken at the next shot: the loader's message, as at the first.
    ASSERT_TRUE(QFile::remove("im/mimo.bmp"));
    EXPECT_EQ(LoadFailure("im/mimo.bmp").rfind("Cannot open file \"", 0), 0u);
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save("im/mimo.bmp", "PNG"));
    EXPECT_EQ(LoadFailure("im/mimo.bmp"), "Bitmap image is not valid");
    EXPECT_EQ(qBlue(third->Picture().pixel(0, 0)), 200) << "kept after the failures";
}

}  // namespace
