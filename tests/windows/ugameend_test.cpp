// SPDX-License-Identifier: GPL-3.0-or-later
// The game-over window: its layout, the twelve-second sequence with its fades, the result, the
// score texts read back, and how activations and a modal question window meet the sequence.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

#include "TimerClock.h"
#include "GameEndResult.h"
#include "GameError.h"
#include "MessageBoxes.h"
#include "ugameend_support.h"

using namespace tarvelin;

namespace {

const QString Heading = QStringLiteral("ИГРА ОКОНЧЕНА");
const QString GreenWins = QStringLiteral("ПОБЕДИЛА КОМАНДА ЗЕЛЁНЫХ!");
const QString RedWins = QStringLiteral("ПОБЕДИЛА КОМАНДА КРАСНЫХ!");
const QString Draw = QStringLiteral("НИЧЬЯ!");

class GameOverWindow : public ugameend_test::ProgramWindows {
protected:
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) fgend.Timer1.Fire();
    }
    QString Shown() const { return fgend.Label1->Caption(); }
    // The opacity the window itself was given, on the program's scale.
    int WindowOpacityGiven() const { return int(std::lround(fgend.windowOpacity() * 255)); }
    // Without a compositor the window's shape decides what is seen: all of the window (no shape
    // at all), or nothing of it (a shape that leaves none of its pixels).
    bool ShapeLeavesAll() const { return fgend.mask().isEmpty(); }
    bool ShapeLeavesNothing() const { return !fgend.mask().isEmpty() && fgend.mask().intersected(fgend.rect()).isEmpty(); }
    // Another window of the program is made active, then this one: the user clicks back and forth.
    void ClickAwayAndBack() {
        PlatformActivates(Forma);
        ASSERT_EQ(program.activation.Active(), &Forma);
        PlatformActivates(fgend);
        ASSERT_EQ(program.activation.Active(), &fgend);
    }
};

TEST_F(GameOverWindow, IsBuiltHiddenOpaqueAndCentredWhenShown) {
    EXPECT_FALSE(fgend.isVisible());
    EXPECT_TRUE(fgend.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(fgend.size(), QSize(497, 175));
    EXPECT_EQ(fgend.Opacity(), 255);
    EXPECT_EQ(WindowOpacityGiven(), 255);
    EXPECT_TRUE(ShapeLeavesAll());
    EXPECT_FALSE(fgend.Timer1.Enabled());
    EXPECT_EQ(fgend.EndTick, 0);
    EXPECT_EQ(fgend.GreenFinal, 0u);
    EXPECT_EQ(fgend.RedFinal, 0u);

    EXPECT_EQ(fgend.Label1->geometry(), QRect(8, 72, 481, 29));
    EXPECT_EQ(fgend.Label1->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(fgend.Label1->font().pixelSize(), 25);
    EXPECT_EQ(fgend.Label1->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(Shown(), Heading);

    fgend.Show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(fgend.pos(), QPoint(screen.left() + (screen.width() - 497) / 2, screen.top() + (screen.height() - 175) / 2));
    // The button-face background is painted all around the label.
    const QImage picture = fgend.grab().toImage();
    const QColor buttonFace = fgend.palette().color(QPalette::Button);
    for (const QPoint corner : {QPoint(1, 1), QPoint(495, 1), QPoint(1, 173), QPoint(495, 173)})
        EXPECT_EQ(picture.pixelColor(corner), buttonFace) << corner.x() << "," << corner.y();
}

TEST_F(GameOverWindow, RunsItsTwelveTicksWithFadesAndHidesItself) {
    SetScores(" 5 ", " 3 ");
    fgend.Show();
    EXPECT_TRUE(fgend.isVisible());
    EXPECT_TRUE(fgend.Timer1.Enabled());
    EXPECT_EQ(fgend.EndTick, 0);
    EXPECT_EQ(fgend.GreenFinal, 5u);
    EXPECT_EQ(fgend.RedFinal, 3u);
    EXPECT_EQ(Shown(), Heading);
    EXPECT_EQ(fgend.Opacity(), 255);

    struct AfterTick {
        int tick;
        QString text;
        int opacity;
        bool visible;
    };
    const std::vector<AfterTick> table = {
        {1, Heading, 255, true},   {2, Heading, 255, true},   {3, Heading, 255, true},
        {4, Heading, 0, true},     {5, GreenWins, 0, true},   {6, GreenWins, 0, true},
        {7, GreenWins, 255, true}, {8, GreenWins, 255, true}, {9, GreenWins, 255, true},
        {10, GreenWins, 0, true},  {11, GreenWins, 0, true},  {12, GreenWins, 0, false},
    };
    for (const AfterTick& row : table) {
        SCOPED_TRACE(row.tick);
        Tick();
        EXPECT_EQ(fgend.EndTick, row.tick);
        EXPECT_EQ(Shown(), row.text);
        EXPECT_EQ(fgend.Opacity(), row.opacity);
        EXPECT_EQ(WindowOpacityGiven(), row.opacity);
        EXPECT_EQ(row.opacity == 255 ? ShapeLeavesAll() : ShapeLeavesNothing(), true);
        EXPECT_EQ(fgend.isVisible(), row.visible);
        EXPECT_EQ(fgend.Timer1.Enabled(), row.tick < 12);
    }
    // The label keeps its fixed size whatever text it shows.
    EXPECT_EQ(fgend.Label1->geometry(), QRect(8, 72, 481, 29));
}

TEST_F(GameOverWindow, NamesTheTeamWithMoreOrADrawComparingTheNumbers) {
    struct Case {
        const char* green;
        const char* red;
        std::uint32_t greenFinal, redFinal;
        QString result;
    };
    const std::vector<Case> table = {
        {" 5 ", " 3 ", 5, 3, GreenWins},       {" 3 ", " 5 ", 3, 5, RedWins},
        {" 9 ", " 10 ", 9, 10, RedWins},       {" 0 ", " 0 ", 0, 0, Draw},
        {" 7 ", " 7 ", 7, 7, Draw},            {" 123 ", " 99 ", 123, 99, GreenWins},
        {" 256 ", " 255 ", 256, 255, GreenWins},
    };
    // One window for the whole run: each showing after the last one ended starts afresh.
    for (const Case& row : table) {
        SCOPED_TRACE(std::string(row.green) + ":" + row.red);
        SetScores(QString::fromUtf8(row.green), QString::fromUtf8(row.red));
        fgend.Show();
        EXPECT_EQ(fgend.GreenFinal, row.greenFinal);
        EXPECT_EQ(fgend.RedFinal, row.redFinal);
        Tick(4);
        EXPECT_EQ(Shown(), Heading);
        Tick();
        EXPECT_EQ(Shown(), row.result);
        Tick(7);
        EXPECT_EQ(Shown(), row.result);
        EXPECT_FALSE(fgend.isVisible());
    }
}

TEST(GameEndScores, AreReadBackFromTheLabelTexts) {
    struct Good {
        const char* text;
        std::uint32_t score;
    };
    const std::vector<Good> good = {
        {" 0 ", 0}, {" 7 ", 7}, {" 255 ", 255}, {" 256 ", 256}, {" 007 ", 7}, {"12", 12}, {" 4294967295 ", 4294967295u},
    };
    for (const Good& row : good) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(GameEndResult::ReadScore(QString::fromUtf8(row.text)), row.score);
    }
    // Not a whole number: no digits, other characters, a sign, digits of another script, or too
    // large for the score.
    const std::vector<const char*> bad = {
        "", " ", " x ", " 1 2 ", " 12a ", " -1 ", " +1 ", " 0x1F ", " ١٢ ", " 4294967296 ", " 99999999999999999999 ",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        try {
            GameEndResult::ReadScore(QString::fromUtf8(text));
            ADD_FAILURE() << "read as a number";
        } catch (const tarvelin::GameError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST_F(GameOverWindow, AScoreTextThatIsNoNumberIsReportedAndTheTimerStaysOff) {
    // A good showing first, so that the scores it read can be seen to stay.
    SetScores(" 7 ", " 2 ");
    fgend.Show();
    Tick(12);
    ASSERT_FALSE(fgend.isVisible());

    struct Case {
        const char* green;
        const char* red;
        const char* message;
    };
    const std::vector<Case> table = {
        {" x ", " 4 ", "' x ' is not a valid integer value."},
        {" 4 ", " 1 2 ", "' 1 2 ' is not a valid integer value."},
        {"", " 4 ", "'' is not a valid integer value."},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.message);
        SetScores(QString::fromUtf8(row.green), QString::fromUtf8(row.red));
        const auto box = DismissNextMessageBox();
        fgend.Show();
        ASSERT_TRUE(box->seen);
        EXPECT_EQ(box->text, QString::fromUtf8(row.message));
        EXPECT_EQ(box->icon, QMessageBox::Critical);
        EXPECT_TRUE(box->hadOkButton);
        // The activation stopped at the failed reading.
        EXPECT_TRUE(fgend.isVisible());
        EXPECT_FALSE(fgend.Timer1.Enabled());
        EXPECT_EQ(fgend.EndTick, 0);
        EXPECT_EQ(Shown(), Heading);
        EXPECT_EQ(fgend.GreenFinal, 7u);
        EXPECT_EQ(fgend.RedFinal, 2u);
        fgend.Close();
    }
}

TEST_F(GameOverWindow, APointAfterTheActivationCountsOnlyAtTheNextActivation) {
    Forma.Show();
    SetScores(" 3 ", " 5 ");
    fgend.Show();
    Tick();
    SetScores(" 9 ", " 5 ");  // green scores after the window came up
    Tick(4);
    EXPECT_EQ(Shown(), RedWins);
    EXPECT_EQ(fgend.GreenFinal, 3u);

    ClickAwayAndBack();
    EXPECT_EQ(fgend.GreenFinal, 9u);
    EXPECT_EQ(fgend.RedFinal, 5u);
    Tick(5);
    EXPECT_EQ(Shown(), GreenWins);
}

TEST_F(GameOverWindow, ClickingTheMainWindowDoesNotDisturbTheSequence) {
    Forma.Show();
    fgend.Show();
    Tick(2);
    PlatformActivates(Forma);
    EXPECT_EQ(program.activation.Active(), &Forma);
    EXPECT_TRUE(fgend.isVisible());
    Tick(3);
    EXPECT_EQ(Shown(), Draw);
    Tick(7);
    EXPECT_FALSE(fgend.isVisible());
    EXPECT_EQ(fgend.EndTick, 12);
    EXPECT_TRUE(Forma.isVisible());
}

TEST_F(GameOverWindow, AReactivationStartsAgainFromTheHeadingWithTicksFromZero) {
    Forma.Show();
    SetScores(" 1 ", " 2 ");
    // Activated again while the heading shows, and while the result shows at full opacity.
    for (const int ticksBefore : {2, 8}) {
        SCOPED_TRACE(ticksBefore);
        fgend.Show();
        Tick(ticksBefore);
        ASSERT_EQ(fgend.Opacity(), 255);
        ClickAwayAndBack();
        EXPECT_EQ(fgend.EndTick, 0);
        EXPECT_EQ(Shown(), Heading);
        EXPECT_TRUE(fgend.Timer1.Enabled());
        Tick(3);
        EXPECT_EQ(Shown(), Heading);
        EXPECT_EQ(fgend.Opacity(), 255);
        Tick();
        EXPECT_EQ(fgend.Opacity(), 0);
        Tick();
        EXPECT_EQ(Shown(), RedWins);
        Tick(7);
        EXPECT_FALSE(fgend.isVisible());
        EXPECT_EQ(fgend.EndTick, 12);
    }
}

TEST_F(GameOverWindow, AReactivationKeepsTheRunningTimersPhase) {
    Forma.Show();
    fgend.Show();
    // Let real time pass until the period is well under way, then click away and back.
    ASSERT_TRUE(QTest::qWaitFor([this] { return RemainingTime(fgend.Timer1) <= 800; }, 2000));
    ClickAwayAndBack();
    EXPECT_TRUE(fgend.Timer1.Enabled());
    EXPECT_LE(RemainingTime(fgend.Timer1), 800);
}

TEST_F(GameOverWindow, AnActivationWhileFadedOutStaysUnseenUntilTheFadeIn) {
    Forma.Show();
    struct Case {
        const char* name;
        std::function<void()> reachFadedOut;
        std::function<void()> activateAgain;
    };
    const std::vector<Case> table = {
        {"clicked back after the first fade-out", [this] { Tick(4); }, [this] { ClickAwayAndBack(); }},
        {"shown again after the end", [this] { Tick(12); }, [this] { fgend.Show(); }},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        fgend.Show();
        row.reachFadedOut();
        ASSERT_EQ(fgend.Opacity(), 0);
        row.activateAgain();
        EXPECT_EQ(fgend.EndTick, 0);
        EXPECT_EQ(Shown(), Heading);
        EXPECT_EQ(fgend.Opacity(), 0);
        EXPECT_EQ(WindowOpacityGiven(), 0);
        EXPECT_TRUE(ShapeLeavesNothing());
        for (int tick = 1; tick <= 6; ++tick) {
            Tick();
            EXPECT_EQ(fgend.Opacity(), 0) << "tick " << tick;
            EXPECT_TRUE(ShapeLeavesNothing()) << "tick " << tick;
        }
        Tick();
        EXPECT_EQ(fgend.Opacity(), 255);
        EXPECT_EQ(WindowOpacityGiven(), 255);
        EXPECT_TRUE(ShapeLeavesAll());
        EXPECT_EQ(Shown(), Draw);
        Tick(5);
        EXPECT_FALSE(fgend.isVisible());
    }
}

// The end delay started with the last question still to come: the main window's timer brings the
// game-over window up while the question window is shown modally, and it runs its sequence there.
TEST_F(GameOverWindow, ComesUpAndRunsOverAModalQuestionWindow) {
    Forma.Show();
    FindEveryTargetButTheFirstDeck();
    const QString lastDeck = FirstCellHolding(tarvelin::ckDeck);
    ASSERT_EQ(In<ImageButton>(Forma, lastDeck)->Tag(), 0);
    ClickOnMainWindow(lastDeck);  // the last target: its question is owed, spb11 is left for it
    ASSERT_EQ(In<ImageButton>(Forma, lastDeck)->Tag(), 1);
    ClickOnMainWindow(QStringLiteral("BitBtn1"));  // a red point starts the end delay
    ASSERT_TRUE(Forma.Timer1.Enabled());
    Forma.Timer1.Fire();
    Forma.Timer1.Fire();

    const auto questionStaysModal = [this] {
        EXPECT_TRUE(Form1.isVisible());
        EXPECT_TRUE(Form1.ShownModally());
        EXPECT_EQ(QApplication::activeModalWidget(), &Form1);
    };
    const bool ran = windows_test::InsideModalShowing(
        Form1, [this] { ClickOnMainWindow(QStringLiteral("spb11")); },
        [&] {
            Forma.Timer1.Fire();
            EXPECT_FALSE(fgend.isVisible());
            Forma.Timer1.Fire();  // the fourth tick
            ASSERT_TRUE(fgend.isVisible());
            EXPECT_TRUE(fgend.Timer1.Enabled());
            EXPECT_EQ(Shown(), Heading);
            EXPECT_EQ(fgend.RedFinal, 1u);
            EXPECT_EQ(fgend.GreenFinal, 0u);
            questionStaysModal();
            Tick(5);
            EXPECT_EQ(Shown(), RedWins);
            questionStaysModal();
            Tick(7);
            EXPECT_FALSE(fgend.isVisible());
            EXPECT_FALSE(fgend.Timer1.Enabled());
            questionStaysModal();
            EXPECT_EQ(program.activation.Active(), &Form1);
        });
    EXPECT_TRUE(ran) << "the question window was not shown modally";
    EXPECT_FALSE(Form1.isVisible());
    EXPECT_FALSE(fgend.isVisible());
}

// Fading hides nothing and shows nothing by the program's own logic: the window stays shown and
// active, no activation runs, and only its opacity and shape change.
TEST_F(GameOverWindow, FadesRunNoShowingHidingOrActivation) {
    Forma.Show();
    fgend.Show();
    struct Watch : QObject {
        int shows = 0, hides = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            shows += event->type() == QEvent::Show;
            hides += event->type() == QEvent::Hide;
            return false;
        }
    } watch;
    fgend.installEventFilter(&watch);
    Tick(4);
    ASSERT_TRUE(ShapeLeavesNothing());
    Tick(3);
    ASSERT_TRUE(ShapeLeavesAll());
    Tick(3);
    ASSERT_TRUE(ShapeLeavesNothing());
    EXPECT_EQ(watch.shows, 0);
    EXPECT_EQ(watch.hides, 0);
    EXPECT_TRUE(fgend.isVisible());
    EXPECT_EQ(program.activation.Active(), &fgend);
    EXPECT_EQ(fgend.EndTick, 10) << "no activation started the sequence again";
    Tick(2);
    EXPECT_EQ(watch.hides, 1) << "hidden once, at the end";
}

// The game-over window stays in front of the others while it runs, also after a question shown
// under it ends and hands the activation back to the main window; the host's click on the main
// window, or the window's hiding, lets go.
TEST_F(GameOverWindow, StaysInFrontUntilHiddenOrTheHostClicksTheMainWindow) {
    const ActiveWindow& activation = program.activation;
    Forma.Show();
    EXPECT_FALSE(activation.KeptInFront(&Forma));
    Form1.QuestionText = QStringLiteral("?");
    const bool ran = windows_test::InsideModalShowing(
        Form1, [this] { Form1.ShowModal(); },
        [&] {
            fgend.Show();
            EXPECT_TRUE(activation.KeptInFront(&fgend));
            EXPECT_FALSE(activation.KeptInFront(&Form1));
            // The host's clicks on the question card, on the way to its done button, let go of
            // nothing.
            QTest::mouseClick(Form1.findChild<QWidget*>(QStringLiteral("question")), Qt::LeftButton);
            EXPECT_TRUE(activation.KeptInFront(&fgend));
        });
    ASSERT_TRUE(ran);
    EXPECT_EQ(activation.Active(), &Forma) << "the end of the modal showing hands the activation back";
    EXPECT_TRUE(activation.KeptInFront(&fgend)) << "but the game-over window stays in front";
    PlatformActivates(fgend);  // the host clicks the game-over window itself
    EXPECT_TRUE(activation.KeptInFront(&fgend));
    QTest::mouseClick(fgend.Label1, Qt::LeftButton);
    EXPECT_TRUE(activation.KeptInFront(&fgend));
    PlatformActivates(Forma);  // the host clicks the main window
    EXPECT_FALSE(activation.KeptInFront(&fgend));
    EXPECT_TRUE(fgend.isVisible());

    struct Case {
        const char* name;
        std::function<void()> letGo;
    };
    const std::vector<Case> table = {
        {"hidden at the end of the sequence", [this] { Tick(12); }},
        {"the host activates the main window", [this] { PlatformActivates(Forma); }},
        // The main window is the active one already: the click activates nothing, yet it counts.
        {"the host clicks a control of the main window", [this] { ClickOnMainWindow(QStringLiteral("Panel1")); }},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        fgend.Show();
        EXPECT_TRUE(activation.KeptInFront(&fgend)) << "each showing keeps it in front again";
        row.letGo();
        EXPECT_FALSE(activation.KeptInFront(&fgend));
        if (fgend.isVisible()) Tick(12 - fgend.EndTick);
        ASSERT_FALSE(fgend.isVisible());
    }
}

}  // namespace
