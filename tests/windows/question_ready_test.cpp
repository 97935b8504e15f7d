// SPDX-License-Identifier: GPL-3.0-or-later
// The question card readied ahead of its first showing: nothing is seen while it is readied, and
// a readied card looks and behaves exactly as one that was not.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "Scale.h"
#include "mainwindow_fixture.h"
#include "question.h"

namespace question_ready_test {
namespace {

using namespace tarvelin;
using mainwindow_test::MainWindowTest;

class ReadyCard : public MainWindowTest {
protected:
    QImage ShownPicture(TForm1& card, const QString& question) {
        card.QuestionText = question;
        card.Show();
        const QImage picture = card.grab().toImage();
        card.Dismiss();
        return picture;
    }
};

TEST_F(ReadyCard, ReadiedWhileHiddenItStaysHiddenWithItsWindowAndShapeMade) {
    Start();
    ASSERT_FALSE(Form1.Ready());
    EXPECT_TRUE(Form1.mask().isEmpty()) << "nothing is cut before the card is readied";
    Form1.MakeReady();
    EXPECT_TRUE(Form1.Ready());
    EXPECT_FALSE(Form1.isVisible());
    EXPECT_TRUE(Form1.testAttribute(Qt::WA_WState_Created)) << "its native window is made";
    EXPECT_FALSE(Form1.mask().isEmpty());
    EXPECT_EQ(program.activation.Active(), &Forma) << "readying activates nothing";
}

// Readied or not, at the scale of a small screen and of a 4K one: the same shape, the same
// picture, the same countdowns.
TEST_F(ReadyCard, AReadiedCardIsTheSameAsOneThatWasNot) {
    Start();
    for (const double factor : {1.0, 3.0}) {
        SCOPED_TRACE(factor);
        TForm1 readied(program.activation, beeper, Scale(factor));
        TForm1 plain(program.activation, beeper, Scale(factor));
        readied.MakeReady();
        const QString question = QStringLiteral("Сколько будет дважды два? Ответ дайте словами.");
        // The very first card the program shows at a large scale draws the countdowns' row a shade
        // apart from every later one, readied or not; the comparison is between later ones.
        ShownPicture(plain, question);
        const QImage readiedPicture = ShownPicture(readied, question);
        const QImage picture = ShownPicture(plain, question);
        const QRect text = plain.findChild<QWidget*>(QStringLiteral("question"))->geometry();
        int dark = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x) dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(dark, text.width() * text.height() / 200) << "the question is drawn";
        EXPECT_EQ(readiedPicture, picture);
        EXPECT_EQ(readied.mask(), plain.mask());
        readied.QuestionText = question;
        readied.Show();
        EXPECT_EQ(ProgramWindows::Text(readied, QStringLiteral("tim1")), "30");
        EXPECT_TRUE(readied.Timer1.Enabled());
        readied.Dismiss();
    }
}

// The first shot of a game readies the card a moment later (the real event loop), without
// showing it; a card asked for before that moment readies itself when it is first shown.
TEST_F(ReadyCard, TheFirstShotReadiesTheCardSoonWithoutShowingIt) {
    Start();
    Click(CellsHolding(ckWater).front());
    EXPECT_FALSE(Form1.Ready()) << "not while the shot's answer is still to be drawn";
    EXPECT_TRUE(QTest::qWaitFor([this] { return Form1.Ready(); }, 3000));
    EXPECT_FALSE(Form1.isVisible());
    EXPECT_EQ(program.activation.Active(), &Forma);
    Click(CellsHolding(ckDeck).front());
    EXPECT_EQ(PickQuestion("spb11"), QStringLiteral("Вопрос 1.1"));
}

TEST_F(ReadyCard, ACardAskedForBeforeItsReadyingIsShapedAndStaysSo) {
    Start();
    Click(CellsHolding(ckDeck).front());
    Form1.QuestionText = QStringLiteral("Вопрос");
    Form1.Show();  // before the readying's moment has come
    ASSERT_TRUE(Form1.Ready());
    const QRegion shape = Form1.mask();
    EXPECT_FALSE(shape.isEmpty());
    Form1.MakeReady();  // what the moment then does: it finds the card ready and changes nothing
    EXPECT_TRUE(Form1.isVisible());
    EXPECT_EQ(Form1.mask(), shape);
    EXPECT_EQ(program.activation.Active(), &Form1);
    Form1.Dismiss();
}

// Counts the paints a control receives.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// At a large scale the card's paint takes milliseconds: it is painted as soon as it is shown,
// while the window system puts it up, and neither its appearance nor its activation paints its
// question again.
TEST_F(ReadyCard, AtEachOpeningTheCardIsPaintedOnceAsSoonAsItIsShown) {
    Start();
    PaintCount count;
    Form1.findChild<QWidget*>(QStringLiteral("question"))->installEventFilter(&count);
    const auto decks = CellsHolding(ckDeck);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        Click(decks[opening - 1]);
        int atShowing = -1, onceUp = -1;
        QString shown;
        QTimer::singleShot(0, &Form1, [&] {  // runs inside the modal showing's loop
            if (!Form1.ShownModally()) return;
            atShowing = count.paints;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form1));
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            onceUp = count.paints;
            shown = ProgramWindows::Text(Form1, QStringLiteral("question"));
            Form1.Close();
        });
        Click(windows_test::QuestionName(1, opening));
        EXPECT_EQ(atShowing, opening) << "painted before its loop ran";
        EXPECT_EQ(onceUp, opening) << "painted no second time";
        EXPECT_EQ(shown, QStringLiteral("Вопрос 1.%1").arg(opening));
    }
}

}  // namespace
}  // namespace question_ready_test
