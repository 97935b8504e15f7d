// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the four real windows on the sample folder, from the first click to the
// hidden game-over window, with every tick delivered by hand.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "GameFolder.h"
#include "ImageButton.h"
#include "Label.h"
#include "MessageBoxes.h"
#include "ProgramWindows.h"

using namespace tarvelin;

namespace {

using windows_test::Cell;
using windows_test::CellName;

// The points each team gets; more than 19 in all, so that some come after the last target.
struct Score {
    int red, green;
    const char* result;
};

class WholeGame : public windows_test::ProgramWindows, public ::testing::WithParamInterface<Score> {
protected:
    WholeGame() : ProgramWindows(777, std::make_unique<GameFolder>()) {}

    TForma& main = Forma;
    TForm1& question = Form1;
    BoxRecorder boxes;  // any error box fails the game

    void SetUp() override { main.Show(); }

    std::vector<Cell> Holding(std::uint8_t kind) { return CellsHolding(kind); }

    // Picks a question and, inside the modal showing, lets the countdown run the given number of
    // seconds before the host presses ГОТОВО (or Enter). Returns what the card showed.
    QString AskAndAnswer(int theme, int level, int seconds, bool byEnter) {
        QString shown;
        QTimer inside;
        inside.setSingleShot(true);
        QObject::connect(&inside, &QTimer::timeout, [&] {
            EXPECT_TRUE(question.ShownModally());
            shown = Text(question, "question");
            for (int s = 0; s < seconds; ++s) question.Timer1.Fire();
            if (byEnter) QTest::keyClick(&question, Qt::Key_Return);
            else Click(question, QStringLiteral("BitBtn1"));
        });
        inside.start(0);
        Click(main, QStringLiteral("spb%1%2").arg(theme).arg(level));
        EXPECT_FALSE(question.isVisible());
        return shown;
    }
};

TEST_P(WholeGame, PlaysFromTheFirstClickToTheHiddenGameOverWindow) {
    const Score score = GetParam();
    const std::vector<Cell> decks = Holding(tarvelin::ckDeck);
    const std::vector<Cell> water = Holding(tarvelin::ckWater);
    const Cell prize = Holding(tarvelin::ckPrize).at(0);
    ASSERT_EQ(decks.size(), 20u);
    EXPECT_EQ(Text(main, "Tema1"), QString::fromUtf8("Природа"));

    // A miss, then the prize early: the banner, three seconds, the prize question not modally.
    Click(main, CellName(water.front()));
    Click(main, CellName(prize));
    ASSERT_TRUE(Form2.isVisible());
    for (int tick = 1; tick <= 3; ++tick) Form2.Timer1.Fire();
    EXPECT_FALSE(Form2.isVisible());
    ASSERT_TRUE(question.isVisible());
    EXPECT_FALSE(question.ShownModally());
    EXPECT_TRUE(Text(question, "question").startsWith(QString::fromUtf8("У новорождённого")));
    // Both countdowns run out with their two beeps; the card stays until ГОТОВО.
    for (int s = 0; s < 2 * TForm1::CountdownSeconds; ++s) question.Timer1.Fire();
    EXPECT_EQ(beeper.count, 2);
    EXPECT_EQ(Text(question, "tim1"), "0");
    EXPECT_EQ(Text(question, "tim2"), "0");
    EXPECT_FALSE(question.Timer1.Enabled());
    Click(question, QStringLiteral("BitBtn1"));
    EXPECT_FALSE(question.isVisible());

    // Every deck earns a question, theme after theme; the points go as the test's score says.
    int red = 0, green = 0;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        Click(main, CellName(decks[i]));
        ASSERT_FALSE(In<ImageButton>(main, CellName(decks[i]))->Picture().isNull()) << CellName(decks[i]).toStdString();
        Click(main, CellName(water.back()));  // refused while a question is owed
        ASSERT_EQ(In<ImageButton>(main, CellName(water.back()))->Tag(), 0);
        const int theme = static_cast<int>(i) / 5 + 1, level = static_cast<int>(i) % 5 + 1;
        const QString shown = AskAndAnswer(theme, level, static_cast<int>(i % 3) * 10, i % 2 == 1);
        EXPECT_FALSE(shown.isEmpty());
        if (i + 1 == decks.size()) break;  // the points after the last target come below
        if (red < score.red) {
            Click(main, QStringLiteral("BitBtn1"));
            ++red;
        } else if (green < score.green) {
            Click(main, QStringLiteral("BitBtn2"));
            ++green;
        }
    }
    for (const Cell target : decks) EXPECT_FALSE(In<ImageButton>(main, CellName(target))->Picture().isNull());
    EXPECT_FALSE(In<ImageButton>(main, CellName(prize))->Picture().isNull());
    EXPECT_EQ(In<ImageButton>(main, "sb01")->Tag(), 1) << "the board is closed after the last question";
    EXPECT_TRUE(In<ImageButton>(main, CellName(water.back()))->Picture().isNull());
    EXPECT_FALSE(main.Timer1.Enabled()) << "no score press since the last target";

    // The rest of the points; the first press now starts the end delay.
    for (; red < score.red; ++red) Click(main, QStringLiteral("BitBtn1"));
    for (; green < score.green; ++green) Click(main, QStringLiteral("BitBtn2"));
    EXPECT_EQ(main.Red->Caption(), QStringLiteral(" %1 ").arg(red));
    EXPECT_EQ(main.Green->Caption(), QStringLiteral(" %1 ").arg(green));
    ASSERT_TRUE(main.Timer1.Enabled());

    for (int tick = 1; tick <= 3; ++tick) main.Timer1.Fire();
    EXPECT_FALSE(fgend.isVisible());
    main.Timer1.Fire();
    ASSERT_TRUE(fgend.isVisible());
    EXPECT_EQ(Text(fgend, "Label1"), QString::fromUtf8("ИГРА ОКОНЧЕНА"));

    Tfgend& end = fgend;
    for (int tick = 1; tick <= 12; ++tick) {
        end.Timer1.Fire();
        if (tick == 4) {
            EXPECT_EQ(end.Opacity(), 0);
        }
        if (tick == 7) {
            EXPECT_EQ(end.Opacity(), 255);
        }
    }
    const char* expected = red > green ? "ПОБЕДИЛА КОМАНДА КРАСНЫХ!" : green > red ? "ПОБЕДИЛА КОМАНДА ЗЕЛЁНЫХ!" : "НИЧЬЯ!";
    EXPECT_STREQ(expected, score.result);
    EXPECT_EQ(Text(end, "Label1"), QString::fromUtf8(score.result));
    EXPECT_FALSE(end.isVisible());
    EXPECT_FALSE(end.Timer1.Enabled());
    EXPECT_TRUE(main.isVisible()) << "the main window stays until the host closes it";

    // Later points still count, but the game-over window never comes back.
    Click(main, QStringLiteral("BitBtn2"));
    for (int tick = 0; tick < 5; ++tick) main.Timer1.Fire();
    EXPECT_FALSE(end.isVisible());
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Results, WholeGame,
                         ::testing::Values(Score{12, 9, "ПОБЕДИЛА КОМАНДА КРАСНЫХ!"},
                                           Score{5, 16, "ПОБЕДИЛА КОМАНДА ЗЕЛЁНЫХ!"},
                                           Score{10, 10, "НИЧЬЯ!"}),
                         [](const ::testing::TestParamInfo<Score>& info) {
                             return "Red" + std::to_string(info.param.red) + "Green" + std::to_string(info.param.green);
                         });

}  // namespace
