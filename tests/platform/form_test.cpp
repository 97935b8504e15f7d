// SPDX-License-Identifier: GPL-3.0-or-later
// The window rules: showing, modal showing, closing and when FormActivate runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "ActiveWindow.h"
#include "Form.h"
#include "PictureAtMap.h"
#include "UserActions.h"
#include "GameError.h"

using namespace tarvelin;

namespace {

// Windows that count their FormActivate calls share one ActiveWindow, and the tests compare those
// counts with the window it holds as active. Activation comes either from the program, through
// Show, ShowModal and Close, or from PlatformActivates, which plays the platform's part. Where the
// real platform's answer matters, a test waits for QApplication::activeWindow before it goes on.
// The later tests use a derived window that also counts paints, to tell whether painting happened
// inside Show or only once events were handled.
class CountingForm : public Form {
public:
    CountingForm(ActiveWindow& activation, const QString& name) : Form(activation, name) { resize(100, 80); }
    int activations = 0;
    std::function<void()> onActivate;

protected:
    void FormActivate() override {
        // The count goes up before the hook runs, so a hook that reads it sees the number of the
        // current activation, 1 at the first.
        ++activations;
        if (onActivate) onActivate();
    }
};

// A main window and two others, created in this order.
struct ThreeWindows : ::testing::Test {
    // The windows take a reference to this object, so it stands before them: members are built in
    // this order and destroyed in reverse, which lets it outlive them.
    ActiveWindow activation;
    CountingForm main{activation, "main"};
    CountingForm second{activation, "second"};
    CountingForm third{activation, "third"};

};

TEST_F(ThreeWindows, TheFirstWindowCreatedIsTheMainWindowAndAllStartHidden) {
    EXPECT_EQ(activation.Main(), &main);
    for (CountingForm* form : {&main, &second, &third}) {
        EXPECT_FALSE(form->isVisible()) << form->objectName().toStdString();
        EXPECT_EQ(form->IsMainWindow(), form == &main) << form->objectName().toStdString();
    }
    EXPECT_EQ(activation.Active(), nullptr);
}

TEST_F(ThreeWindows, ShowActivatesOnlyWhenAnotherWindowWasActive) {
    main.Show();
    EXPECT_EQ(main.activations, 1);
    main.Show();  // already the active window
    EXPECT_EQ(main.activations, 1);
    second.Show();
    EXPECT_EQ(second.activations, 1);
    EXPECT_EQ(activation.Active(), &second);
    main.Show();  // back to a visible window that was not active
    EXPECT_EQ(main.activations, 2);
}

TEST_F(ThreeWindows, PlatformActivationRunsFormActivateOnlyForAChangeOfWindow) {
    main.Show();
    second.Show();
    PlatformActivates(main);  // the user clicks the main window
    EXPECT_EQ(main.activations, 2);
    PlatformActivates(main);  // coming back from another program to the same window
    EXPECT_EQ(main.activations, 2);
    PlatformActivates(second);
    EXPECT_EQ(second.activations, 2);
}

TEST_F(ThreeWindows, ThePlatformsLateAnswersToTheProgramsOwnShowingRunNothing) {
    // Shown one after the other before the platform answers: its answers arrive afterwards, in
    // order, and must not count as the user clicking the main window and then the second one.
    main.Show();
    second.Show();
    // Waiting here lets the platform's late answers be handled first; counts read straight after
    // the two Show calls would prove nothing about them.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &second, 2000);
    EXPECT_EQ(main.activations, 1);
    EXPECT_EQ(second.activations, 1);
    EXPECT_EQ(activation.Active(), &second);
    PlatformActivates(main);  // now the user does click it
    EXPECT_EQ(main.activations, 2);
}

// Gone full screen, the main window is activated by the window manager on its own, while the host
// pressed the key in another window: that window stays active and gets the keyboard back.
TEST_F(ThreeWindows, TheMainWindowsActivationAfterTheProgramChangedItKeepsTheActiveWindow) {
    main.Show();
    second.Show();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &second, 2000);
    // The request is used up by one activation of the main window: the first
    // PlatformActivates(main) below changes nothing, the second counts as usual.
    activation.KeepActiveThroughMainChange();
    PlatformActivates(main);
    EXPECT_EQ(activation.Active(), &second);
    EXPECT_EQ(main.activations, 1);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &second, 2000);
    EXPECT_EQ(second.activations, 1) << "the keyboard given back is no new activation";
    PlatformActivates(main);  // the next one is the user's
    EXPECT_EQ(activation.Active(), &main);
    EXPECT_EQ(main.activations, 2);
}

// The main window's count goes 1, 2, 3. It is 1 from its own Show, 2 because the first request was
// made while it was itself active, and 3 because closing the second window dropped the other
// request. The hand-back at that Close adds nothing.
TEST_F(ThreeWindows, KeepingTheActiveWindowLapsesWhenItIsHiddenAndMeansNothingForTheMainWindow) {
    main.Show();
    activation.KeepActiveThroughMainChange();  // the main window is the active one
    second.Show();
    PlatformActivates(main);
    EXPECT_EQ(main.activations, 2);
    second.Show();
    activation.KeepActiveThroughMainChange();
    second.Close();
    second.Show();
    PlatformActivates(main);
    EXPECT_EQ(activation.Active(), &main);
    EXPECT_EQ(main.activations, 3);
}

TEST_F(ThreeWindows, PlatformActivationOfAHiddenWindowIsIgnored) {
    main.Show();
    PlatformActivates(third);
    EXPECT_EQ(third.activations, 0);
    EXPECT_EQ(activation.Active(), &main);
}

TEST_F(ThreeWindows, EndOfAModalShowingHandsTheActivationBackWithoutFormActivate) {
    main.Show();
    // ShowModal returns only after the window is closed, so the closing has to be arranged
    // beforehand. The zero timer puts it off until events are handled again, so the window closes
    // from inside its modal showing and not in the middle of its own activation.
    second.onActivate = [this] { QTimer::singleShot(0, &second, [this] { second.Close(); }); };
    second.ShowModal();
    EXPECT_FALSE(second.isVisible());
    EXPECT_FALSE(second.ShownModally());
    EXPECT_EQ(second.activations, 1);
    EXPECT_EQ(activation.Active(), &main);
    EXPECT_EQ(main.activations, 1);
    // The main window already became the active one when the modal showing ended, so this is no
    // change of window.
    PlatformActivates(main);  // the platform hands the focus back: still no FormActivate
    EXPECT_EQ(main.activations, 1);
}

TEST_F(ThreeWindows, ModalShowingBlocksTheOtherWindowsAndEndsHidden) {
    main.Show();
    bool wasModal = false;
    second.onActivate = [&] {
        QTimer::singleShot(0, &second, [&] {
            // Both views are taken while the modal showing is still running, since by the time
            // ShowModal returns neither would hold any more.
            wasModal = second.ShownModally() && QApplication::activeModalWidget() == &second;
            second.Close();
        });
    };
    second.ShowModal();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The same window can be shown modally again, and activates again.
    second.ShowModal();
    EXPECT_EQ(second.activations, 2);
}

TEST_F(ThreeWindows, ShowingAVisibleWindowModallyIsRefused) {
    main.Show();
    second.Show();
    try {
        second.ShowModal();
        FAIL() << "a visible window was shown modally";
    } catch (const tarvelin::GameError& error) {
        EXPECT_STREQ(error.what(), "Cannot make a visible window modal");
    }
    // The refusal leaves things as they were: the window is still up, not modal, and its count is
    // still the 1 from Show.
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(second.ShownModally());
    EXPECT_EQ(second.activations, 1);
}

TEST_F(ThreeWindows, ClosingASecondaryWindowHidesItAndKeepsItsState) {
    main.Show();
    second.Show();
    second.SetTag(7);
    // Close hides the window without destroying it, so the tag of 7 is still there at the next
    // Show. That Show activates again because the main window became active in between.
    second.Close();
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(activation.Active(), &main);
    EXPECT_EQ(main.activations, 1);  // the hand-back runs nothing
    second.Show();
    EXPECT_EQ(second.Tag(), 7);
    EXPECT_EQ(second.activations, 2);
}

TEST_F(ThreeWindows, HidingTheActiveWindowGivesThePlatformFocusBackToTheMainWindow) {
    main.Show();
    second.Show();
    // The second window must really hold the platform's focus before it is closed, or the wait
    // below could be met by focus the main window had from the start.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &second, 2000);
    second.Close();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &main, 2000);
    EXPECT_EQ(main.activations, 1);
}

TEST_F(ThreeWindows, HidingAWindowShownOverAModalOneHandsTheActivationToTheModalOne) {
    main.Show();
    second.onActivate = [&] {
        QTimer::singleShot(0, &second, [&] {
            // The third window goes up and down while the second is still in its modal showing, so
            // the activation has to return to the second and not to the main window. The second's
            // count stays at 1, as the hand-back runs no FormActivate.
            third.Show();
            third.Close();
            EXPECT_EQ(activation.Active(), &second);
            second.Close();
        });
    };
    second.ShowModal();
    EXPECT_EQ(second.activations, 1);
    EXPECT_EQ(third.activations, 1);
}

TEST_F(ThreeWindows, CentredWhenFirstShownAndKeptInPlaceAfterwards) {
    struct Centred : CountingForm {
        using CountingForm::CountingForm;
        void Centre() { CentreWhenFirstShown(size()); }
    } form(activation, "centred");
    form.resize(200, 100);
    // The size is passed at this moment, so the call follows resize; made earlier it would hand
    // over the 100 by 80 that the constructor set. On a screen 1000 wide the left edge comes to
    // (1000 - 200) / 2 = 400.
    form.Centre();
    form.Show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.pos(), QPoint((screen.width() - 200) / 2, (screen.height() - 100) / 2));
    // A window centred again at the second Show would lose this place.
    form.move(10, 20);
    form.Close();
    form.Show();
    EXPECT_EQ(form.pos(), QPoint(10, 20));
}

}  // namespace

// A window that counts its paints and what it painted: each showing paints the caption its
// activation set.
class PaintingForm : public CountingForm {
public:
    PaintingForm(ActiveWindow& activation, const QString& name) : CountingForm(activation, name) {
        // The caption is made from the count already raised, so the first showing reads "showing
        // 1". A paint that ran before the activation would record the older caption.
        onActivate = [this] { caption = QStringLiteral("showing %1").arg(activations); };
    }
    int paints = 0;
    QString caption, painted;
    using Form::PaintWhileComingUp;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        painted = caption;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, caption);
    }
};

struct PaintedWindows : ::testing::Test {
    ActiveWindow activation;
    PaintingForm main{activation, "main"};
    PaintingForm card{activation, "card"};
    PaintingForm plain{activation, "plain"};
    // Only card asks to be painted ahead; plain keeps the ordinary way and serves as the
    // comparison.
    PaintedWindows() { card.PaintWhileComingUp(); }

    // Until the platform has put the window up and every event it caused is handled.
    static void Settle(QWidget& window) {
        // A failed ASSERT leaves only this helper, and the calling test carries on with its own
        // checks.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        // The second pass picks up events that handling the first ones may have caused.
        QCoreApplication::processEvents();
    }
};

TEST_F(PaintedWindows, PaintedWhileComingUpTheWindowIsPaintedOnceAtEachShowingWithWhatItsActivationSet) {
    main.Show();
    Settle(main);
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        card.Show();
        // No events have been handled since Show, so this paint can only have happened inside it.
        EXPECT_EQ(card.paints, showing) << "painted before the platform has even put it up";
        EXPECT_EQ(card.painted, QStringLiteral("showing %1").arg(showing));
        Settle(card);
        EXPECT_EQ(card.paints, showing) << "its appearance and activation paint it no second time";
        card.Close();
        // What the hiding caused is handled now, so that it cannot be counted with the next
        // showing.
        QCoreApplication::processEvents();
    }
}

TEST_F(PaintedWindows, OffXAWindowShownPaintedAtTheMapIsPaintedWhileComingUpAndHandsNothing) {
    PaintingForm atMap{activation, "atMap"};
    // Chosen before the first Show, so that both showings below go this way.
    atMap.ShowPaintedAtMap();
    main.Show();
    Settle(main);
    ASSERT_NE(atMap.PictureShownAtMap(), nullptr);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        atMap.Show();
        EXPECT_EQ(atMap.paints, showing);
        EXPECT_EQ(atMap.painted, QStringLiteral("showing %1").arg(showing));
        // The object exists as soon as the window has asked for this way of showing, but without
        // an X server it reports itself unavailable and the window is painted inside Show, just as
        // card is.
        EXPECT_FALSE(atMap.PictureShownAtMap()->Available()) << "no X server, no picture handed to it";
        EXPECT_FALSE(atMap.PictureShownAtMap()->Handed());
        Settle(atMap);
        EXPECT_EQ(atMap.paints, showing);
        atMap.Close();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(card.PictureShownAtMap(), nullptr) << "only painted while coming up";
}

TEST_F(PaintedWindows, AWindowNotPaintedAheadIsPaintedOnlyOnceUp) {
    plain.Show();
    // Show has returned but no events were handled, so the ordinary paint is still to come; Settle
    // brings it.
    EXPECT_EQ(plain.paints, 0);
    Settle(plain);
    EXPECT_EQ(plain.paints, 1);
}

TEST_F(PaintedWindows, PaintedAheadItShowsWhatAWindowPaintedOnceUpShows) {
    // The two have the same size and are shown once, so both carry the caption "showing 1" and
    // their pictures can be compared pixel by pixel.
    for (PaintingForm* form : {&card, &plain}) {
        form->Show();
        Settle(*form);
    }
    const auto onScreen = [](QWidget& window) {
        // One common format keeps a difference in the grabbed images' formats out of the
        // comparison.
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage cardPicture = onScreen(card), plainPicture = onScreen(plain);
    // Two null images compare equal, so an empty grab has to be ruled out first.
    EXPECT_FALSE(cardPicture.isNull());
    EXPECT_EQ(cardPicture, plainPicture);
}

TEST_F(PaintedWindows, WhatTheOtherWindowsStillHadToPaintIsPaintedBeforeTheWindowComesUp) {
    main.Show();
    Settle(main);
    const int before = main.paints;
    // update only asks for a paint later. The count rises by one with no events handled in
    // between, so card.Show itself must have had the main window painted.
    main.update();
    card.Show();
    EXPECT_EQ(main.paints, before + 1);
}
