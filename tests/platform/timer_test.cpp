// SPDX-License-Identifier: GPL-3.0-or-later
// The one-second window timer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include "TimerClock.h"
#include "ActiveWindow.h"
#include "Form.h"
#include "MessageBoxes.h"
#include "GameError.h"
#include "Guard.h"
#include "Timer.h"

using namespace tarvelin;

namespace {

TEST(Timer, OffAtStartWithAOneSecondPeriod) {
    Timer timer;
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
}

TEST(Timer, SwitchingOnARunningTimerKeepsItsPhase) {
    Timer timer;
    timer.SetEnabled(true);
    // Let real time pass until the period is well under way, then switch on again.
    QTRY_VERIFY_WITH_TIMEOUT(RemainingTime(timer) <= 800, 2000);
    timer.SetEnabled(true);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_LE(RemainingTime(timer), 800);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(RemainingTime(timer), -1);
}

TEST(Timer, RealTicksComeAboutOncePerSecondAndStopWhenSwitchedOff) {
    Timer timer;
    int ticks = 0;
    QElapsedTimer clock;
    qint64 secondTickAt = 0;
    timer.OnTimer = [&] {
        if (++ticks == 2) {
            secondTickAt = clock.elapsed();
            timer.SetEnabled(false);
        }
    };
    clock.start();
    timer.SetEnabled(true);
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 2, 4000);
    EXPECT_GE(secondTickAt, 1900);
    EXPECT_FALSE(timer.Enabled());
}

TEST(Timer, AnErrorInATickIsReportedAndTheTimerGoesOn) {
    Timer timer;
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        throw tarvelin::GameError("Boom");
    };
    timer.SetEnabled(true);
    auto box = DismissNextMessageBox();
    timer.Fire();
    EXPECT_TRUE(box->seen);
    EXPECT_EQ(box->text, "Boom.");
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(timer.Enabled());
}

TEST(Timer, TicksGoOnWhileAnErrorBoxIsUp) {
    Timer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetEnabled(true);
    // The box stays up until the timer has ticked inside the box's own loop.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (ticks >= 1) {
            watcher.stop();
            DismissNextMessageBox();
        }
    });
    watcher.start();
    Guarded([] { throw tarvelin::GameError("File not found"); });
    EXPECT_GE(ticks, 1);
}

TEST(Timer, TicksGoOnWhileAModalWindowIsUpAndWhileHidden) {
    ActiveWindow activation;
    Form main(activation, "main");
    Form modal(activation, "modal");
    int ticks = 0;
    main.Timer1.OnTimer = [&] {
        if (++ticks == 1) modal.Close();
    };
    main.Show();
    main.hide();  // a hidden window's timer ticks too
    main.Timer1.SetEnabled(true);
    modal.ShowModal();  // returns once the main window's timer has ticked inside the modal loop
    EXPECT_EQ(ticks, 1);
}

}  // namespace
