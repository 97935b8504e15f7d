// SPDX-License-Identifier: GPL-3.0-or-later
// A window shown with its picture at the map, on a real X server (pictureatmap.sh starts one, with
// or without a window manager and a compositor): while the server puts the window up, the
// window's background is the picture it painted at that showing; once the window has drawn itself
// the background is none again.
// What the background is, is read back as the server sees it: the window is painted black by a
// request of the test's own and then cleared to its background; a window without one stays black.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>

#include "ActiveWindow.h"
#include "Application.h"
#include "Form.h"
#include "PictureAtMap.h"
#include "WindowSystem.h"

using namespace tarvelin;

namespace {

constexpr QSize Size(240, 160);

QColor ColourOfShowing(int showing) { return showing % 2 ? QColor(200, 40, 30) : QColor(30, 90, 200); }

// What a window painting at its n-th showing looks like: its colour, a white bar across.
QImage PictureOfShowing(int showing) {
    QImage picture(Size, QImage::Format_RGB32);
    picture.fill(ColourOfShowing(showing));
    QPainter(&picture).fillRect(QRect(20, 60, 200, 40), Qt::white);
    return picture;
}

class ShowingForm : public Form {
public:
    ShowingForm(ActiveWindow& activation, const QString& name) : Form(activation, name) {
        setFixedSize(Size);
        UseNoFrame();
    }
    int showing = 0;
    using Form::PaintWhileComingUp;

protected:
    void FormActivate() override { ++showing; }
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, PictureOfShowing(showing)); }
};

xcb_connection_t* X() { return WindowSystem::Connection(); }

void Sync() { std::free(xcb_get_input_focus_reply(X(), xcb_get_input_focus(X()), nullptr)); }

// Waits, without letting Qt handle any event, until the server shows the window.
bool WaitUntilViewable(QWidget& window) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        if (WindowSystem::Viewable(window) == true) return true;
        QThread::msleep(5);
    }
    return false;
}

// What the window holds in the server.
QImage OnServer(QWidget& window) {
    Sync();
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(X(),
                            xcb_get_image(X(), XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(window.winId()), 0, 0,
                                          std::uint16_t(Size.width()), std::uint16_t(Size.height()), ~0u),
                            nullptr);
    QImage image;
    if (reply && xcb_get_image_data_length(reply) == Size.width() * Size.height() * 4)
        image = QImage(xcb_get_image_data(reply), Size.width(), Size.height(), QImage::Format_RGB32).copy();
    std::free(reply);
    return image;
}

// The window as the server holds it after painting it black and clearing it to its background.
QImage ClearedToBackground(QWidget& window) {
    const auto id = xcb_window_t(window.winId());
    const xcb_gcontext_t gc = xcb_generate_id(X());
    const std::uint32_t black = 0;
    xcb_create_gc(X(), gc, id, XCB_GC_FOREGROUND, &black);
    const xcb_rectangle_t all{0, 0, std::uint16_t(Size.width()), std::uint16_t(Size.height())};
    xcb_poly_fill_rectangle(X(), id, gc, 1, &all);
    xcb_free_gc(X(), gc);
    xcb_clear_area(X(), 0, id, 0, 0, 0, 0);
    return OnServer(window);
}

QImage Black() {
    QImage black(Size, QImage::Format_RGB32);
    black.fill(Qt::black);
    return black;
}

struct ShownAtTheMap : ::testing::Test {
    ActiveWindow activation;
    ShowingForm main{activation, "main"};
    ShowingForm card{activation, "card"};
    ShowingForm plain{activation, "plain"};

    ShownAtTheMap() {
        card.ShowPaintedAtMap();
        plain.PaintWhileComingUp();
    }
    void SetUp() override {
        ASSERT_NE(X(), nullptr) << "runs on an X server";
        main.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    // Until the window has handled its exposure and every event that followed.
    static void Settle(QWidget& window) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
};

TEST_F(ShownAtTheMap, WhileComingUpTheBackgroundIsThePictureAndNoneOnceTheWindowHasDrawnItself) {
    card.PictureShownAtMap()->Prepare();
    ASSERT_TRUE(card.PictureShownAtMap()->Available()) << "the server has shared memory";
    card.Show();
    EXPECT_TRUE(card.PictureShownAtMap()->Handed());
    ASSERT_TRUE(WaitUntilViewable(card));
    EXPECT_EQ(ClearedToBackground(card), PictureOfShowing(1));
    Settle(card);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card.PictureShownAtMap()->Handed(); }, 5000));
    EXPECT_EQ(ClearedToBackground(card), Black()) << "no background once drawn";
}

TEST_F(ShownAtTheMap, EachShowingHandsThePictureOfThatShowing) {
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        card.Show();
        ASSERT_TRUE(WaitUntilViewable(card));
        EXPECT_EQ(ClearedToBackground(card), PictureOfShowing(showing));
        Settle(card);
        card.Close();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_FALSE(card.PictureShownAtMap()->Handed());
    }
}

TEST_F(ShownAtTheMap, AWindowOnlyPaintedWhileComingUpHasNoBackground) {
    plain.Show();
    ASSERT_TRUE(WaitUntilViewable(plain));
    EXPECT_EQ(ClearedToBackground(plain), Black());
}

TEST_F(ShownAtTheMap, OnceUpTheWindowHoldsWhatItPaintedAtEachShowing) {
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        card.Show();
        Settle(card);
        // Waited for on the server: on a busy desktop an exposure may still be on its way.
        EXPECT_TRUE(QTest::qWaitFor([&] { return OnServer(card) == PictureOfShowing(showing); }, 5000))
            << "a corner holds " << std::hex << OnServer(card).pixel(5, 5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !card.PictureShownAtMap()->Handed(); }, 5000));
        card.Close();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    PrepareApplication(app);
    return RUN_ALL_TESTS();
}
