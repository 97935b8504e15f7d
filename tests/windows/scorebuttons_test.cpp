// SPDX-License-Identifier: GPL-3.0-or-later
// The ОЧКИ buttons: they answer the mouse only, so no Enter or Space ever gives a point, and a
// press with the right button takes one back, never below 0 and never as a press that ends the game.
#include "mainwindow_fixture.h"

#include <QApplication>
#include <QPushButton>

using namespace tarvelin;

namespace mainwindow_test {
namespace {

class ScoreButtons : public MainWindowTest {
protected:
    void SetUp() override { Start(); }

    QString Red() const { return Forma.Red->text(); }
    QString Green() const { return Forma.Green->text(); }

    // The keys go where the keyboard is: the focused control, or else the active window itself.
    void PressEnterAndSpace() {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QWidget* target = QApplication::focusWidget();
            if (!target) target = program.activation.Active();
            ASSERT_NE(target, nullptr);
            QTest::keyClick(target, key);
        }
    }

    void RightPress(const QString& name) { QTest::mousePress(Control(name), Qt::RightButton); }
    void RightClick(const QString& name) { QTest::mouseClick(Control(name), Qt::RightButton); }

    // Every deck with its question and then the prize as the last of the 21 targets; no point given.
    void FindEveryTarget() {
        const std::vector<Cell> decks = CellsHolding(ckDeck);
        for (std::size_t i = 0; i < decks.size(); ++i) {
            Click(decks[i]);
            ASSERT_FALSE(PickQuestion(QuestionName(int(i) / 5 + 1, int(i) % 5 + 1)).isNull());
        }
        Click(CellsHolding(ckPrize).front());
        ASSERT_EQ(Forma.rules().HitCount(), Rules::AllTargets);
    }
};

TEST_F(ScoreButtons, EnterAndSpaceNeverChangeAScore) {
    const struct {
        const char* when;
        std::function<void()> before;
    } moments[] = {
        {"as the window comes up", [] {}},
        {"after the red button was clicked", [this] { Click("BitBtn1"); }},
        {"after the green button was clicked", [this] { Click("BitBtn2"); }},
        {"after Enter closed a question",
         [this] {
             Click(CellsHolding(ckDeck).front());
             EXPECT_TRUE(windows_test::InsideModalShowing(
                 Form1, [this] { Click("spb11"); }, [this] { QTest::keyClick(&Form1, Qt::Key_Return); }));
             EXPECT_FALSE(Form1.isVisible());
         }},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.when);
        moment.before();
        const QString red = Red(), green = Green();
        PressEnterAndSpace();
        PressEnterAndSpace();
        EXPECT_EQ(Red(), red);
        EXPECT_EQ(Green(), green);
    }
    EXPECT_EQ(Red(), QStringLiteral(" 1 "));
    EXPECT_EQ(Green(), QStringLiteral(" 1 "));
}

TEST_F(ScoreButtons, NoControlOfTheMainWindowTakesTheKeyboardFocus) {
    Click("BitBtn1");
    Click("BitBtn2");
    EXPECT_EQ(Forma.focusWidget(), nullptr);
    int controls = 0;
    for (QWidget* control : Forma.findChildren<QAbstractButton*>()) {
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
        ++controls;
    }
    EXPECT_EQ(controls, 127);
}

TEST_F(ScoreButtons, ARightPressTakesAPointBackAtOnceNeverBelowZero) {
    for (int i = 0; i < 3; ++i) Click("BitBtn1");
    Click("BitBtn2");
    RightPress("BitBtn1");
    EXPECT_EQ(Red(), QStringLiteral(" 2 ")) << "shown at the press, before the button is let go";
    QTest::mouseRelease(Control("BitBtn1"), Qt::RightButton);
    EXPECT_EQ(Red(), QStringLiteral(" 2 ")) << "the release gives nothing back";
    EXPECT_EQ(Green(), QStringLiteral(" 1 "));
    for (int i = 0; i < 4; ++i) RightClick("BitBtn2");
    EXPECT_EQ(Green(), QStringLiteral(" 0 "));
    EXPECT_EQ(Forma.rules().GreenScore(), 0u);
    Click("BitBtn2");
    EXPECT_EQ(Green(), QStringLiteral(" 1 ")) << "counting up again from 0";
    EXPECT_EQ(Forma.rules().RedScore(), 2u);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

TEST_F(ScoreButtons, APointTakenBackNeitherStartsNorCountsTowardTheEnd) {
    Click("BitBtn1");  // before the last target: starts nothing
    FindEveryTarget();
    RightClick("BitBtn1");
    RightClick("BitBtn2");
    EXPECT_EQ(Red(), QStringLiteral(" 0 "));
    EXPECT_FALSE(Forma.Timer1.Enabled()) << "a point taken back is no score press";

    // The first true press still starts the delay; a point taken back during it neither stops
    // nor lengthens it.
    Click("BitBtn2");
    EXPECT_TRUE(Forma.Timer1.Enabled());
    Forma.Timer1.Fire();
    RightClick("BitBtn2");
    Forma.Timer1.Fire();
    Forma.Timer1.Fire();
    EXPECT_FALSE(fgend.isVisible());
    Forma.Timer1.Fire();
    EXPECT_TRUE(fgend.isVisible());
    EXPECT_EQ(fgend.findChild<QLabel*>("Label1")->text(), QStringLiteral("ИГРА ОКОНЧЕНА"));
}

}  // namespace
}  // namespace mainwindow_test
