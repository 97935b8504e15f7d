// SPDX-License-Identifier: GPL-3.0-or-later
// The question window's two countdowns: ticks, beeps, the done button and Enter, activations and
// repeated showings.
#include <QCloseEvent>
#include <QTest>
#include <QWindow>

#include "TimerClock.h"
#include "GameError.h"
#include "question_fixture.h"

using namespace tarvelin;

namespace question_test {
namespace {

struct Second {
    QString tim1, tim2;
    int beeps;
    bool timerOn;
};

// The countdowns' length is the point of these tests: written out here, not taken from the window.
static_assert(TForm1::CountdownSeconds == 30);

// One undisturbed showing, s seconds after the activation.
Second Expected(int s) {
    if (s <= 30) return {QString::number(30 - s), "30", s == 30 ? 1 : 0, true};
    return {"0", QString::number(60 - s), s == 60 ? 2 : 1, s < 60};
}

TEST_F(QuestionWindow, AnUndisturbedShowingCountsDownSecondBySecond) {
    form.QuestionText = QString::fromUtf8("Столица Франции?");
    form.Show();
    EXPECT_EQ(Text("question"), QString::fromUtf8("Столица Франции?"));
    EXPECT_EQ(Tim1(), "30");
    EXPECT_EQ(Tim2(), "30");
    EXPECT_TRUE(form.Timer1.Enabled());
    EXPECT_EQ(form.Timer1.Interval(), 1000);
    EXPECT_EQ(beeper.prepared, 1) << "the sound is made ready as the countdown begins";

    int widthAtTwoDigits = 0;
    for (int s = 1; s <= 60; ++s) {
        SCOPED_TRACE(testing::Message() << "second " << s);
        form.Timer1.Fire();
        const Second expected = Expected(s);
        EXPECT_EQ(Tim1(), expected.tim1);
        EXPECT_EQ(Tim2(), expected.tim2);
        EXPECT_EQ(beeper.count, expected.beeps);
        EXPECT_EQ(form.Timer1.Enabled(), expected.timerOn);
        EXPECT_TRUE(form.isVisible()) << "only the done button hides the window";
        // Each countdown sizes itself to its text; its left edge stays.
        for (const char* name : {"tim1", "tim2"}) {
            QLabel* label = Label(name);
            EXPECT_EQ(label->pos(), QPoint(name == std::string("tim1") ? 24 : 360, 424));
            EXPECT_EQ(label->size(), label->sizeHint());
        }
        if (s == 1) widthAtTwoDigits = Label("tim1")->width();
        if (s == 21) {
            EXPECT_EQ(Tim1(), "9") << "a single digit, no leading zero or blank";
            EXPECT_LT(Label("tim1")->width(), widthAtTwoDigits);
        }
    }
    EXPECT_EQ(Text("question"), QString::fromUtf8("Столица Франции?"));
    EXPECT_EQ(beeper.ends, (std::vector{CountdownEnd::First, CountdownEnd::Second})) << "each countdown its own beep";
}

struct DoneCase {
    int ticks;
    const char* tim1;
    const char* tim2;
    int beeps;
};

// The done button stops the countdown where it is and hides the window; after both countdowns it
// only hides.
TEST_F(QuestionWindow, TheDoneButtonStopsTheCountdownAndEndsTheModalShowing) {
    const DoneCase cases[] = {
        {0, "30", "30", 0},
        {12, "18", "30", 0},
        {45, "0", "15", 1},
        {60, "0", "0", 2},
    };
    for (const DoneCase& row : cases) {
        SCOPED_TRACE(testing::Message() << "done after " << row.ticks << " s");
        beeper.count = 0;
        form.QuestionText = "Q";
        const bool ended = ShowModallyAndRun([&] {
            Ticks(row.ticks);
            QTest::mouseClick(Done(), Qt::LeftButton);
        });
        EXPECT_TRUE(ended);
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(form.ShownModally());
        EXPECT_FALSE(form.Timer1.Enabled()) << "nothing ticks or beeps later";
        EXPECT_EQ(Tim1(), row.tim1);
        EXPECT_EQ(Tim2(), row.tim2);
        EXPECT_EQ(beeper.count, row.beeps);
        EXPECT_EQ(Text("question"), "Q");
    }
}

struct KeyCase {
    const char* name;
    bool toButton;  // else to the window itself
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(QuestionWindow, EnterPressesTheDoneButton) {
    const KeyCase cases[] = {
        {"Return to the window", false, Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter to the window", false, Qt::Key_Enter, Qt::KeypadModifier},
        {"Return to the focused button", true, Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter to the focused button", true, Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const KeyCase& row : cases) {
        SCOPED_TRACE(row.name);
        const bool ended = ShowModallyAndRun([&] {
            Ticks(3);
            QWidget* target = row.toButton ? static_cast<QWidget*>(Done()) : &form;
            QTest::keyClick(target, row.key, row.modifiers);
        });
        EXPECT_TRUE(ended);
        EXPECT_FALSE(form.Timer1.Enabled());
        EXPECT_EQ(Tim1(), "27");
    }
}

TEST_F(QuestionWindow, OtherKeysLeaveTheWindowUpAndCounting) {
    form.Show();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_A, Qt::Key_Tab}) {
        QTest::keyClick(&form, key);
        EXPECT_TRUE(form.isVisible()) << key;
        EXPECT_TRUE(form.Timer1.Enabled()) << key;
    }
    form.Timer1.Fire();
    EXPECT_EQ(Tim1(), "29");
}

struct ReactivationCase {
    int ticks;
    const char* tim1Before;
    const char* tim2Before;
};

// Shown without modality (the prize question), a click into the main window and back starts both
// countdowns over with the current text, in either countdown and after both.
TEST_F(QuestionWindow, EveryActivationStartsBothCountdownsOver) {
    const ReactivationCase cases[] = {
        {12, "18", "30"},
        {40, "0", "20"},
        {60, "0", "0"},
    };
    for (const ReactivationCase& row : cases) {
        SCOPED_TRACE(testing::Message() << "after " << row.ticks << " s");
        beeper.count = 0;
        form.QuestionText = "first";
        form.Show();
        Ticks(row.ticks);
        ASSERT_EQ(Tim1(), row.tim1Before);
        ASSERT_EQ(Tim2(), row.tim2Before);
        const int beepsBefore = beeper.count;

        form.QuestionText = "second";
        ClickAwayAndBack();
        EXPECT_EQ(program.activation.Active(), &form);
        EXPECT_EQ(Text("question"), "second");
        EXPECT_EQ(Tim1(), "30");
        EXPECT_EQ(Tim2(), "30");
        EXPECT_TRUE(form.Timer1.Enabled());
        EXPECT_EQ(beeper.count, beepsBefore) << "an activation does not beep";

        form.Timer1.Fire();
        EXPECT_EQ(Tim1(), "29") << "the first countdown runs again";
        EXPECT_EQ(Tim2(), "30");
        Ticks(29);
        EXPECT_EQ(beeper.count, beepsBefore + 1);
        EXPECT_EQ(Tim1(), "0");
        QTest::mouseClick(Done(), Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
    }
}

// Coming back to the window that is already the active one (from another program) is no
// activation: the countdowns go on.
TEST_F(QuestionWindow, ComingBackToTheActiveWindowChangesNothing) {
    form.QuestionText = "first";
    form.Show();
    Ticks(40);
    form.QuestionText = "second";
    PlatformActivates(form);
    EXPECT_EQ(Text("question"), "first");
    EXPECT_EQ(Tim1(), "0");
    EXPECT_EQ(Tim2(), "20");
}

struct EndCase {
    const char* name;
    int ticks;
    bool doneButton;  // else hidden by Close alone, its countdown still running unseen
};

TEST_F(QuestionWindow, TwoShowingsInARowEachStartAtThirtyAndThirty) {
    const EndCase cases[] = {
        {"done at once", 0, true},
        {"done in the first countdown", 12, true},
        {"done in the second countdown", 45, true},
        {"done after both", 60, true},
        {"hidden in the second countdown", 40, false},
    };
    for (const EndCase& row : cases) {
        SCOPED_TRACE(row.name);
        form.QuestionText = "previous";
        const bool ended = ShowModallyAndRun([&] {
            Ticks(row.ticks);
            if (row.doneButton)
                QTest::mouseClick(Done(), Qt::LeftButton);
            else
                form.Close();
        });
        ASSERT_TRUE(ended);

        form.QuestionText = "next";
        QString question, tim1, tim2, tim1AfterATick, tim2AfterATick;
        bool timerOn = false;
        ShowModallyAndRun([&] {
            question = Text("question");
            tim1 = Tim1();
            tim2 = Tim2();
            timerOn = form.Timer1.Enabled();
            form.Timer1.Fire();
            tim1AfterATick = Tim1();
            tim2AfterATick = Tim2();
            QTest::mouseClick(Done(), Qt::LeftButton);
        });
        EXPECT_EQ(question, "next");
        EXPECT_EQ(tim1, "30");
        EXPECT_EQ(tim2, "30");
        EXPECT_TRUE(timerOn);
        EXPECT_EQ(tim1AfterATick, "29");
        EXPECT_EQ(tim2AfterATick, "30");
    }
}

// Hidden other than by the done button, the countdowns go on unseen, beeps included, until the
// second one ends.
TEST_F(QuestionWindow, HiddenWithoutTheDoneButtonTheCountdownGoesOnUnseen) {
    form.Show();
    Ticks(40);
    form.Close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.Timer1.Enabled());
    Ticks(20);
    EXPECT_EQ(beeper.count, 2);
    EXPECT_EQ(Tim2(), "0");
    EXPECT_FALSE(form.Timer1.Enabled());
}

// The window manager's close (Alt+F4) ends the showing as the done button does: the card is
// gone, and no countdown goes on to beep unseen.
TEST_F(QuestionWindow, TheWindowManagersCloseStopsTheCountdownAsTheDoneButtonDoes) {
    const DoneCase cases[] = {
        {5, "25", "30", 0},
        {45, "0", "15", 1},
    };
    for (const DoneCase& row : cases) {
        SCOPED_TRACE(testing::Message() << "closed after " << row.ticks << " s");
        beeper.count = 0;
        const bool ended = ShowModallyAndRun([&] {
            Ticks(row.ticks);
            QCloseEvent close;  // what a window manager's close request becomes
            QCoreApplication::sendEvent(form.windowHandle(), &close);
        });
        EXPECT_TRUE(ended);
        EXPECT_FALSE(form.isVisible());
        EXPECT_FALSE(form.Timer1.Enabled());
        EXPECT_EQ(Tim1(), row.tim1);
        EXPECT_EQ(Tim2(), row.tim2);
        EXPECT_EQ(beeper.count, row.beeps);
    }
}

// The prize question is up without modality when a question is picked: the modal showing is
// refused and the window keeps its text and its countdown; the new text shows next time.
TEST_F(QuestionWindow, AModalShowingWhileShownWithoutModalityIsRefusedAndChangesNothing) {
    form.QuestionText = "prize";
    form.Show();
    Ticks(5);
    form.QuestionText = "picked";
    try {
        form.ShowModal();
        ADD_FAILURE() << "ShowModal was not refused";
    } catch (const tarvelin::GameError& error) {
        EXPECT_STREQ(error.what(), "Cannot make a visible window modal");
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.ShownModally());
    EXPECT_EQ(program.activation.Active(), &form);
    EXPECT_EQ(Text("question"), "prize");
    EXPECT_EQ(Tim1(), "25");
    EXPECT_TRUE(form.Timer1.Enabled());
    form.Timer1.Fire();
    EXPECT_EQ(Tim1(), "24");

    QTest::mouseClick(Done(), Qt::LeftButton);
    QString shown;
    ShowModallyAndRun([&] {
        shown = Text("question");
        QTest::mouseClick(Done(), Qt::LeftButton);
    });
    EXPECT_EQ(shown, "picked");
}

// The real timer: about a second per tick, and an activation while it runs keeps its phase, so
// the next tick may come sooner than a second later.
TEST_F(QuestionWindow, TheRealTimerCountsDownAndKeepsItsPhaseOnActivation) {
    form.Show();
    QTRY_COMPARE_WITH_TIMEOUT(Tim1(), QStringLiteral("29"), 3000);
    EXPECT_EQ(Tim2(), "30");
    QTRY_VERIFY_WITH_TIMEOUT(RemainingTime(form.Timer1) <= 600, 2000);

    ClickAwayAndBack();
    EXPECT_EQ(Tim1(), "30");
    EXPECT_LE(RemainingTime(form.Timer1), 600) << "the period was restarted";
    QTRY_COMPARE_WITH_TIMEOUT(Tim1(), QStringLiteral("29"), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(Tim1(), QStringLiteral("28"), 3000);
    EXPECT_EQ(beeper.count, 0);

    QTest::mouseClick(Done(), Qt::LeftButton);
    EXPECT_FALSE(form.Timer1.Enabled());
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace question_test
