// SPDX-License-Identifier: GPL-3.0-or-later
// The game over the whole screen of a projector: the main window covers the screen with no frame,
// its layout as large as fits and centred in the window's background, the other windows where they
// belong over it; F11 switches to the framed window and back at the same factor, Escape leaves.
// Run on offscreen screens of a classroom's sizes (the test set-up gives each run its screen).
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <memory>

#include "Colours.h"
#include "FullScreen.h"
#include "GameFolder.h"
#include "Label.h"
#include "MessageBoxes.h"
#include "ProgramWindows.h"

using namespace tarvelin;

namespace {

const QSize Design(1255, 693);  // the main window's client area, the layout

class FullScreenGame : public windows_test::ProgramWindows {
protected:
    FullScreenGame()
        : windows_test::ProgramWindows(1, std::make_unique<GameFolder>(), FullScreenScale(), Program::Framing::FullScreen) {}

    const Scale scale = FullScreenScale();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();

    // Where the layout stands in the main window: the board's panel stands at 56, 72 in it.
    QPoint LayoutOrigin() { return In(Forma, "Panel")->pos() - scale.Point({56, 72}); }
    QRect Layout() { return QRect(LayoutOrigin(), scale.Size(Design)); }

    void Key(Qt::Key key) { QTest::keyClick(&Forma, key); }

    void ExpectFullScreen() {
        EXPECT_TRUE(Forma.FullScreen());
        EXPECT_EQ(Forma.geometry(), screen);
        // (That no frame is drawn round it is the window manager's doing: the smoke test looks.)
        // Centred, wholly on the screen, and as large as fits: within one step of the factor.
        const QRect layout = Layout();
        EXPECT_TRUE(QRect(QPoint(), screen.size()).contains(layout));
        EXPECT_LE(std::abs(layout.left() - (screen.width() - layout.right() - 1)), 1);
        EXPECT_LE(std::abs(layout.top() - (screen.height() - layout.bottom() - 1)), 1);
        EXPECT_TRUE(layout.width() >= 0.9 * screen.width() || layout.height() >= 0.9 * screen.height())
            << layout.width() << "x" << layout.height();
    }

    void ExpectFramed() {
        EXPECT_FALSE(Forma.FullScreen());
        EXPECT_EQ(Forma.size(), scale.Size(Design)) << "framed at the factor it started with";
        EXPECT_EQ(LayoutOrigin(), QPoint(0, 0));
        EXPECT_EQ(In(Forma, "spb55")->geometry(), scale.Rect({1088, 344, 37, 37}));
        // With the desktop's frame (the design's: 16 across, 39 down) it fits the screen's free area.
        const QRect framed(Forma.pos(), Forma.size() + QSize(16, 39));
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(framed))
            << framed.width() << "x" << framed.height() << "+" << framed.left() << "+" << framed.top();
    }
};

TEST_F(FullScreenGame, TheFactorIsTheLargestAtWhichTheLayoutFitsTheWholeScreen) {
    const double factor = scale.Factor();
    EXPECT_LE(scale.Px(Design.width()), screen.width());
    EXPECT_LE(scale.Px(Design.height()), screen.height());
    const Scale larger(factor + 0.05);
    EXPECT_TRUE(larger.Px(Design.width()) > screen.width() || larger.Px(Design.height()) > screen.height());
}

TEST_F(FullScreenGame, TheMainWindowCoversTheScreenWithItsLayoutCentred) {
    Forma.Show();
    ExpectFullScreen();
    // The window's own background around the layout.
    const QImage picture = Forma.grab().toImage();
    const QRgb face = ButtonFace(Forma).rgb();
    EXPECT_EQ(picture.pixel(1, 1) | 0xFF000000, face);
    EXPECT_EQ(picture.pixel(screen.width() - 2, screen.height() - 2) | 0xFF000000, face);
    // The board is drawn where the layout puts it: the middle of the red score label is red.
    const QPoint red = LayoutOrigin() + scale.Point({810, 514});
    EXPECT_EQ(picture.pixel(red) | 0xFF000000, 0xFFFF0000u);
}

TEST_F(FullScreenGame, F11AndEscapeSwitchBetweenFullScreenAndTheFramedWindow) {
    Forma.Show();
    Key(Qt::Key_F11);
    ExpectFramed();
    Key(Qt::Key_Escape);  // framed already: nothing
    ExpectFramed();
    Key(Qt::Key_F11);
    ExpectFullScreen();
    Key(Qt::Key_Escape);
    ExpectFramed();
    Key(Qt::Key_F11);
    ExpectFullScreen();
    Key(Qt::Key_F11);
    ExpectFramed();
    // The board still answers at its places.
    QTest::mouseClick(In(Forma, "BitBtn1"), Qt::LeftButton);
    EXPECT_EQ(Forma.Red->text(), QStringLiteral(" 1 "));
}

// The banner and the cards take the keyboard when they come up under a window manager: the keys
// reach them, not the main window.
class FullScreenKeysElsewhere : public FullScreenGame {
protected:
    // Where a key pressed while the window has the keyboard arrives: its focused control, else itself.
    static QWidget* KeyboardOf(Form& window) { return window.focusWidget() ? window.focusWidget() : &window; }

    // F11 and Escape pressed in the window switch the main window as they do pressed in it, and
    // leave the window up, in front and active, its countdown running.
    void SwitchFrom(Form& window) {
        SCOPED_TRACE(window.objectName().toStdString());
        const bool counting = window.Timer1.Enabled();
        for (const Qt::Key key : {Qt::Key_F11, Qt::Key_Escape, Qt::Key_F11, Qt::Key_Escape, Qt::Key_F11}) {
            QTest::keyClick(KeyboardOf(window), key);
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(program.activation.Active(), &window);
            EXPECT_EQ(window.Timer1.Enabled(), counting);
        }
        ExpectFullScreen();
        QTest::keyClick(KeyboardOf(window), Qt::Key_Escape);
        ExpectFramed();
    }
};

TEST_F(FullScreenKeysElsewhere, F11AndEscapeWorkWhileTheBannerOrACardHasTheKeyboard) {
    Forma.Show();
    Form1.QuestionText = QStringLiteral("призовой вопрос");
    for (Form* window : std::initializer_list<Form*>{&Form2, &Form1, &fgend}) {
        if (!Forma.FullScreen()) Key(Qt::Key_F11);
        ASSERT_TRUE(Forma.FullScreen());
        window->Show();
        SwitchFrom(*window);
        window->Close();
    }
}

TEST_F(FullScreenKeysElsewhere, F11AndEscapeWorkOnTheModalCardWhoseEnterStillClosesIt) {
    Forma.Show();
    bool closedByEnter = false;
    const bool ran = windows_test::InsideModalShowing(Form1, [this] { Form1.ShowModal(); }, [&] {
        EXPECT_TRUE(Form1.ShownModally());
        SwitchFrom(Form1);
        QTest::keyClick(KeyboardOf(Form1), Qt::Key_Return);
        closedByEnter = !Form1.isVisible();
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(closedByEnter);
    EXPECT_FALSE(Forma.FullScreen());
}

TEST_F(FullScreenGame, TheOtherWindowsStandWhereTheyBelongOverTheLayout) {
    Forma.Show();
    const QPoint layout = Forma.mapToGlobal(LayoutOrigin());
    Form2.Show();
    EXPECT_EQ(Form2.pos(), layout + scale.Point({322, 228})) << "over the same part of the board as framed";
    Form2.Close();
    for (Form* window : std::initializer_list<Form*>{&Form1, &fgend}) {
        window->Show();
        const QPoint middle = window->geometry().center(), screenMiddle = screen.center();
        EXPECT_LE((middle - screenMiddle).manhattanLength(), 2) << window->objectName().toStdString();
        window->Close();
    }
}

// Started framed at a factor the host fixed, one step larger than the screen allows full screen.
class TooLargeForFullScreen : public windows_test::ProgramWindows {
protected:
    TooLargeForFullScreen() : windows_test::ProgramWindows(1, std::make_unique<GameFolder>(), TooLarge()) {}
    static Scale TooLarge() { return Scale(FullScreenScale().Factor() + 0.05); }
    static QString Percent(double factor) { return QString::number(qRound(factor * 100)) + QStringLiteral(" %"); }
};

TEST_F(TooLargeForFullScreen, F11LeavesTheWindowFramedAndSaysWhyAndWhatToDo) {
    Forma.Show();
    const QRect before = Forma.geometry();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (Form* window : std::initializer_list<Form*>{&Forma, &Form2}) {
        SCOPED_TRACE(window->objectName().toStdString());
        window->Show();
        const auto box = DismissNextMessageBox();
        QTest::keyClick(window, Qt::Key_F11);
        ASSERT_TRUE(box->seen);
        EXPECT_EQ(box->caption, QString::fromUtf8("Тарвелин"));
        EXPECT_EQ(box->icon, QMessageBox::Information);
        EXPECT_TRUE(box->text.contains(Percent(TooLarge().Factor()))) << box->text.toStdString();
        EXPECT_TRUE(box->text.contains(Percent(FullScreenScale().Factor()))) << box->text.toStdString();
        EXPECT_TRUE(box->text.contains(QStringLiteral("%1 × %2").arg(screen.width()).arg(screen.height())));
        EXPECT_TRUE(box->text.contains(QString::fromUtf8("«Во весь экран»")));
        EXPECT_FALSE(Forma.FullScreen());
        EXPECT_EQ(Forma.geometry(), before);
        EXPECT_TRUE(window->isVisible());
    }
    Form2.Close();
    QTest::mouseClick(In(Forma, "BitBtn2"), Qt::LeftButton);  // the game goes on
    EXPECT_EQ(Forma.Green->text(), QStringLiteral(" 1 "));
}

}  // namespace
