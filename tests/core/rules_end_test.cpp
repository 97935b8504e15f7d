// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

int CellsShowingAnImage(const Table& table) {
    int shown = 0;
    for (int row = 1; row <= BoardSize; ++row)
        for (int column = 1; column <= BoardSize; ++column) shown += table.cells[row][column].image ? 1 : 0;
    return shown;
}

// The prize first, then every deck but the last with its question.
void OpenAllButTheLastDeck(Table& table) {
    PutTwentyDecksAndPrize(table);
    table.Run("shoot 10 10");
    for (int n = 0; n < 19; ++n) ShootDeck(table, n);
    ASSERT_EQ(table.rules.HitCount(), 20);
    ASSERT_EQ(table.rules.QuestionOwed(), 0);
}

TEST(RulesLastTarget, BoardClosesWhenTheQuestionAfterTheLastDeckHasBeenClosed) {
    Table table;
    OpenAllButTheLastDeck(table);
    ShootDeck(table, 19, false);
    EXPECT_EQ(table.rules.HitCount(), Rules::AllTargets);
    EXPECT_EQ(table.rules.QuestionOwed(), 1);
    EXPECT_EQ(table.OpenedCells(), 21);

    int openedWhileAsking = -1;
    table.requests.whileAsking = [&] { openedWhileAsking = table.OpenedCells(); };
    EXPECT_EQ(table.Requested("pick 4 5"), (Log{"image spb45 Used 5", "text <q45>", "ask"}));
    EXPECT_EQ(openedWhileAsking, 21);

    EXPECT_EQ(table.OpenedCells(), 100);
    EXPECT_EQ(CellsShowingAnImage(table), 21);  // closing changes no image
    EXPECT_EQ(table.Requested("shoot 5 5, shoot 3 1, shoot 10 9, pick 5 1"), Log{});
}

TEST(RulesLastTarget, PrizeAsTheLastTargetLeavesTheBoardOpen) {
    Table table;
    PutTwentyDecksAndPrize(table);
    for (int n = 0; n < 20; ++n) ShootDeck(table, n);
    EXPECT_EQ(table.OpenedCells(), 20);

    EXPECT_EQ(table.Requested("shoot 10 10"), (Log{"image sb100 Prize", "text <prize>", "announce"}));
    EXPECT_EQ(table.rules.HitCount(), Rules::AllTargets);
    EXPECT_EQ(table.rules.QuestionOwed(), 0);
    EXPECT_EQ(table.Requested("pick 5 1"), Log{});

    // Every water cell can still be opened, and the next press still starts the end delay.
    for (int row = 3; row <= BoardSize; ++row)
        for (int column = 1; column <= BoardSize; ++column) table.rules.Shoot(row, column);
    EXPECT_EQ(table.OpenedCells(), 100);
    EXPECT_EQ(CellsShowingAnImage(table), 100);
    EXPECT_EQ(table.cells[10][9].image, Image{ImageKind::Miss});
    EXPECT_EQ(table.Requested("red"), (Log{"score red ' 1 '", "start"}));
}

TEST(RulesLastTarget, PressWhileTheLastQuestionIsOwedStartsTheDelay) {
    Table table;
    OpenAllButTheLastDeck(table);
    EXPECT_EQ(table.Requested("red"), Log{"score red ' 1 '"});
    ShootDeck(table, 19, false);
    EXPECT_EQ(table.Requested("green"), (Log{"score green ' 1 '", "start"}));
    EXPECT_EQ(table.rules.QuestionOwed(), 1);

    // The timer ticks on while the question is shown modally: the game over comes up above it,
    // and the board still closes when the question window has been closed.
    table.requests.whileAsking = [&] { table.Run("tick, tick, tick, tick"); };
    EXPECT_EQ(table.Requested("pick 4 5"),
              (Log{"image spb45 Used 5", "text <q45>", "ask", "stop", "gameover"}));
    EXPECT_EQ(table.OpenedCells(), 100);
}

}  // namespace
}  // namespace rules_test
