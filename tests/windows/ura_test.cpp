// SPDX-License-Identifier: GPL-3.0-or-later
// The prize banner: its layout, three ticks to the prize question, once per run, and how clicks
// into other windows and a question picked meanwhile meet it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <vector>

#include "MessageBoxes.h"
#include "TimerClock.h"
#include "ugameend_support.h"

using namespace tarvelin;

namespace {

const QString Announcement = QStringLiteral("УРА! ПРИЗОВОЙ ВОПРОС!");

class PrizeBanner : public ugameend_test::ProgramWindows {
protected:
    const QString prizeQuestion = QStringLiteral("Призовой вопрос: сколько морей омывают Россию?");

    void SetUp() override {
        Forma.Show();
        Form1.QuestionText = prizeQuestion;  // the prize path hands it over before the banner comes
    }
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) Form2.Timer1.Fire();
    }
    QString CountdownShown(const char* name) const {
        auto* label = Form1.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }
    // Still announcing, and the question window not yet brought up.
    void ExpectAnnouncing(int ticks) {
        EXPECT_TRUE(Form2.isVisible());
        EXPECT_TRUE(Form2.Timer1.Enabled());
        EXPECT_EQ(Form2.Tag(), ticks);
        EXPECT_FALSE(Form1.isVisible());
    }
};

TEST_F(PrizeBanner, IsBuiltHiddenAndComesUpFuchsiaAtItsFixedPlace) {
    EXPECT_FALSE(Form2.isVisible());
    EXPECT_FALSE(Form2.Timer1.Enabled());
    EXPECT_EQ(Form2.Tag(), 0);
    EXPECT_TRUE(Form2.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Form2.size(), QSize(616, 115));

    EXPECT_EQ(Form2.Label1->Caption(), Announcement);
    EXPECT_EQ(Form2.Label1->pos(), QPoint(96, 40));
    EXPECT_EQ(Form2.Label1->size(), Form2.Label1->sizeHint());  // sized to its text
    EXPECT_EQ(Form2.Label1->font().pixelSize(), 33);
    EXPECT_EQ(Form2.Label1->font().family(), QStringLiteral("MS Sans Serif"));

    Form2.Show();
    EXPECT_EQ(Form2.pos(), QPoint(330, 280));
    // Fully opaque, with no see-through colour.
    EXPECT_EQ(Form2.windowOpacity(), 1.0);
    EXPECT_TRUE(Form2.mask().isEmpty());
    EXPECT_FALSE(Form2.testAttribute(Qt::WA_TranslucentBackground));

    const QImage picture = Form2.grab().toImage();
    const QColor fuchsia(255, 0, 255);
    for (const QPoint point : {QPoint(1, 1), QPoint(614, 1), QPoint(1, 113), QPoint(614, 113), QPoint(90, 57)})
        EXPECT_EQ(picture.pixelColor(point), fuchsia) << point.x() << "," << point.y();
    // The text is drawn in black on the fuchsia.
    int black = 0;
    const QRect text = Form2.Label1->geometry();
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x) black += picture.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_GT(black, 200);
}

TEST_F(PrizeBanner, ThreeTicksLaterBringsUpThePrizeQuestionAndHides) {
    Form2.Show();
    EXPECT_EQ(program.activation.Active(), &Form2);
    ExpectAnnouncing(0);
    Tick();
    ExpectAnnouncing(1);
    Tick();
    ExpectAnnouncing(2);
    Tick();
    EXPECT_EQ(Form2.Tag(), 3);
    EXPECT_FALSE(Form2.Timer1.Enabled());
    EXPECT_FALSE(Form2.isVisible());
    // The question window is shown, not modally, and activated with the prize question.
    EXPECT_TRUE(Form1.isVisible());
    EXPECT_FALSE(Form1.ShownModally());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(program.activation.Active(), &Form1);
    EXPECT_EQ(QuestionShown(), prizeQuestion);
    EXPECT_EQ(CountdownShown("tim1"), QString::number(TForm1::CountdownSeconds));
    EXPECT_EQ(CountdownShown("tim2"), QString::number(TForm1::CountdownSeconds));
    EXPECT_TRUE(Form1.Timer1.Enabled());
}

TEST_F(PrizeBanner, ClickingTheMainWindowAndBackNeitherRestartsNorLengthensIt) {
    Form2.Show();
    Tick();
    // Let real time pass until the period is well under way, then click away and back.
    ASSERT_TRUE(QTest::qWaitFor([this] { return RemainingTime(Form2.Timer1) <= 800; }, 2000));
    PlatformActivates(Forma);
    ASSERT_EQ(program.activation.Active(), &Forma);
    PlatformActivates(Form2);
    ASSERT_EQ(program.activation.Active(), &Form2);
    ExpectAnnouncing(1);
    EXPECT_LE(RemainingTime(Form2.Timer1), 800);
    Tick(2);
    EXPECT_FALSE(Form2.isVisible());
    EXPECT_TRUE(Form1.isVisible());
    EXPECT_EQ(QuestionShown(), prizeQuestion);
}

TEST_F(PrizeBanner, KeysAndClicksOnItDoNothing) {
    Form2.Show();
    Tick();
    const std::vector<Qt::Key> keys = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab};
    for (const Qt::Key key : keys) QTest::keyClick(&Form2, key);
    QTest::keyClick(&Form2, Qt::Key_F4, Qt::AltModifier);
    for (QWidget* target : {static_cast<QWidget*>(&Form2), static_cast<QWidget*>(Form2.Label1)}) {
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::mouseClick(target, Qt::RightButton);
        QTest::mouseDClick(target, Qt::LeftButton);
    }
    ExpectAnnouncing(1);
    EXPECT_EQ(program.activation.Active(), &Form2);
    Tick(2);
    EXPECT_FALSE(Form2.isVisible());
    EXPECT_TRUE(Form1.isVisible());
}

TEST_F(PrizeBanner, WorksOncePerRun) {
    Form2.Show();
    Tick(3);
    ASSERT_TRUE(Form1.isVisible());
    Form1.Close();
    Form1.QuestionText = QStringLiteral("другой вопрос");

    // Shown again, it comes up and counts on from 3, but never brings up the question window.
    Form2.Show();
    EXPECT_TRUE(Form2.isVisible());
    EXPECT_TRUE(Form2.Timer1.Enabled());
    for (int tag = 4; tag <= 8; ++tag) {
        Tick();
        EXPECT_EQ(Form2.Tag(), tag);
    }
    EXPECT_TRUE(Form2.isVisible());
    EXPECT_FALSE(Form1.isVisible());
    EXPECT_EQ(QuestionShown(), prizeQuestion);
}

// The host opens a deck and picks a question while the banner is up: the picked question takes the
// prize question's place and is shown modally; the banner's third tick then finds the question
// window on screen, leaves it as it is and hides the banner.
TEST_F(PrizeBanner, AQuestionPickedMeanwhileReplacesThePrizeQuestion) {
    ClickOnMainWindow(FirstCellHolding(tarvelin::ckPrize));
    ASSERT_TRUE(Form2.isVisible()) << "the prize cell brought up no banner";
    const QString handedPrize = Form1.QuestionText;
    EXPECT_FALSE(handedPrize.isEmpty());
    Tick(2);
    PlatformActivates(Forma);  // the host clicks into the main window
    const QString deck = FirstCellHolding(tarvelin::ckDeck);
    ClickOnMainWindow(deck);
    ASSERT_EQ(In<ImageButton>(Forma, deck)->Tag(), 1) << "the deck opened and owes a question";

    QString picked;
    const bool ran = windows_test::InsideModalShowing(
        Form1, [this] { ClickOnMainWindow(QStringLiteral("spb11")); },
        [&] {
            picked = QuestionShown();
            EXPECT_EQ(picked, Form1.QuestionText);
            EXPECT_NE(picked, handedPrize);
            Form1.Timer1.Fire();  // a second of the question's countdown has gone
            Tick();               // the banner's third tick
            EXPECT_EQ(Form2.Tag(), 3);
            EXPECT_FALSE(Form2.isVisible());
            EXPECT_FALSE(Form2.Timer1.Enabled());
            EXPECT_TRUE(Form1.isVisible());
            EXPECT_TRUE(Form1.ShownModally());
            EXPECT_EQ(QApplication::activeModalWidget(), &Form1);
            EXPECT_EQ(program.activation.Active(), &Form1);
            // Not activated again: the same question, its countdown going on.
            EXPECT_EQ(QuestionShown(), picked);
            EXPECT_EQ(CountdownShown("tim1"), QString::number(TForm1::CountdownSeconds - 1));
        });
    EXPECT_TRUE(ran) << "the question window was not shown modally";
    EXPECT_FALSE(Form1.isVisible());
    EXPECT_FALSE(Form2.isVisible());
    EXPECT_EQ(QuestionShown(), picked);  // the prize question was never shown
}

// The prize card up without modality and the host goes on at the board: the card stays up (in
// front of the board: the window manager is told the card belongs to the main window), its
// countdown goes on undisturbed by the clicks, and the board opens its cells.
TEST_F(PrizeBanner, ThePrizeCardStaysUpWhileTheBoardIsPlayed) {
    ClickOnMainWindow(FirstCellHolding(tarvelin::ckPrize));
    const QString handedPrize = Form1.QuestionText;
    Tick(3);
    ASSERT_TRUE(Form1.isVisible());
    EXPECT_EQ(Form1.Owner(), &Forma);
    Form1.Timer1.Fire();
    PlatformActivates(Forma);  // the host clicks into the board
    const std::vector<windows_test::Cell> water = CellsHolding(tarvelin::ckWater);
    for (int i = 0; i < 3; ++i) ClickOnMainWindow(windows_test::CellName(water[static_cast<std::size_t>(i)]));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(In<ImageButton>(Forma, windows_test::CellName(water[static_cast<std::size_t>(i)]))->Tag(), 1);
    EXPECT_TRUE(Form1.isVisible());
    EXPECT_FALSE(Form1.ShownModally());
    EXPECT_EQ(QuestionShown(), handedPrize);
    EXPECT_EQ(CountdownShown("tim1"), QStringLiteral("29"));
    EXPECT_TRUE(Form1.Timer1.Enabled());
}

// A question picked while the prize card is still up: the card is put away first, as its done
// button would, and the picked question comes up modally in its place, with fresh countdowns and
// no error box. The rest of the game goes on as usual.
TEST_F(PrizeBanner, AQuestionPickedWhileThePrizeCardIsUpIsShownModallyWithNoErrorBox) {
    BoxRecorder boxes;
    ClickOnMainWindow(FirstCellHolding(tarvelin::ckPrize));
    const QString handedPrize = Form1.QuestionText;
    Tick(3);
    ASSERT_TRUE(Form1.isVisible());
    ASSERT_EQ(QuestionShown(), handedPrize);
    for (int second = 0; second < 35; ++second) Form1.Timer1.Fire();  // well into the second countdown
    PlatformActivates(Forma);
    ClickOnMainWindow(FirstCellHolding(tarvelin::ckDeck));

    QString shown, tim1, tim2, afterATick;
    bool modal = false;
    const bool ran = windows_test::InsideModalShowing(
        Form1, [this] { ClickOnMainWindow(QStringLiteral("spb23")); },
        [&] {
            modal = Form1.ShownModally() && QApplication::activeModalWidget() == &Form1;
            shown = QuestionShown();
            tim1 = CountdownShown("tim1");
            tim2 = CountdownShown("tim2");
            Form1.Timer1.Fire();
            afterATick = CountdownShown("tim1");
            QTest::keyClick(&Form1, Qt::Key_Return);
        });
    EXPECT_TRUE(ran) << "the picked question was not shown modally";
    EXPECT_TRUE(modal);
    EXPECT_EQ(shown, Form1.QuestionText);
    EXPECT_NE(shown, handedPrize);
    EXPECT_EQ(tim1, QStringLiteral("30"));
    EXPECT_EQ(tim2, QStringLiteral("30"));
    EXPECT_EQ(afterATick, QStringLiteral("29"));
    EXPECT_FALSE(Form1.isVisible());
    EXPECT_FALSE(Form1.Timer1.Enabled()) << "Enter closed it as the done button does";
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("; ").toStdString();
    EXPECT_EQ(program.activation.Active(), &Forma);
    // The board is open again for the next shot.
    const QString water = windows_test::CellName(CellsHolding(tarvelin::ckWater).back());
    ClickOnMainWindow(water);
    EXPECT_EQ(In<ImageButton>(Forma, water)->Tag(), 1);
}

// The one test that lets the real timer run the announcement.
TEST_F(PrizeBanner, RealTimerEndsTheAnnouncementAfterAboutThreeSeconds) {
    QElapsedTimer clock;
    clock.start();
    Form2.Show();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Form2.isVisible(); }, 6000));
    EXPECT_GE(clock.elapsed(), 2900);
    EXPECT_EQ(Form2.Tag(), 3);
    EXPECT_TRUE(Form1.isVisible());
    EXPECT_EQ(QuestionShown(), prizeQuestion);
}

}  // namespace
