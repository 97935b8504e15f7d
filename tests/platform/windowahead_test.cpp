// SPDX-License-Identifier: GPL-3.0-or-later
// A window made ahead of its first showing: nothing shows meanwhile, and what its first showing
// puts on the screen is what a window not made ahead puts there.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "WindowAhead.h"

using namespace tarvelin;

namespace {

// A maroon window with a white, partly covered label: the colour written ahead is the window's
// own, so any pixel the first showing failed to paint would differ from the plain window's.
class Card : public QWidget {
public:
    Card() {
        setFixedSize(230, 170);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(0x80, 0, 0));
        setPalette(colours);
        setAutoFillBackground(true);
        label.setGeometry(20, 30, 150, 60);
        label.setAutoFillBackground(true);
        label.setStyleSheet(QStringLiteral("background: white; color: black"));
    }
    QLabel label{QStringLiteral("Вопрос"), this};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(150, 100, 60, 50), Qt::green);
    }
};

QImage OnScreen(QWidget& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(WindowAhead, MadeAheadTheWindowStaysHiddenWithItsNativeWindowAndPictureMemory) {
    Card card;
    MakeWindowAhead(card);
    EXPECT_FALSE(card.isVisible());
    EXPECT_TRUE(card.testAttribute(Qt::WA_WState_Created));
    ASSERT_NE(card.backingStore(), nullptr);
    EXPECT_EQ(card.backingStore()->size(), card.size());
}

TEST(WindowAhead, ItsFirstShowingPutsOnTheScreenWhatAWindowNotMadeAheadPutsThere) {
    Card plain, ahead;
    MakeWindowAhead(ahead);
    const QImage expected = OnScreen(plain);
    ASSERT_EQ(expected.size(), plain.size());
    EXPECT_EQ(expected.pixelColor(5, 5), QColor(0x80, 0, 0)) << "the plain window is drawn";
    EXPECT_EQ(expected.pixelColor(160, 120), QColor(Qt::green));
    EXPECT_EQ(OnScreen(ahead), expected);
}

}  // namespace
