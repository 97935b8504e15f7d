// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"

namespace rules_test {
namespace {

long Count(const Log& log, const std::string& prefix) {
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// A host who walks the placed board row by row, takes the next fresh question after every deck,
// gives its point to red and green by turns, and then waits for the game over.
class RulesWholeGame : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RulesWholeGame, PlayedOnAPlacedBoardToItsEnd) {
    Table table(GetParam());
    table.board.PlaceFleet();

    int decks = 0, prizes = 0, lastTarget = 0;
    for (int cell = 0; cell < BoardSize * BoardSize; ++cell) {
        const std::uint8_t kind = table.board.ShipGrid[cell / BoardSize + 1][cell % BoardSize + 1];
        decks += kind == ckDeck;
        prizes += kind == ckPrize;
        if (kind != ckWater) lastTarget = cell;
    }
    ASSERT_EQ(decks, 20);
    ASSERT_EQ(prizes, 1);
    const bool prizeLast =
        table.board.ShipGrid[lastTarget / BoardSize + 1][lastTarget % BoardSize + 1] == ckPrize;

    int asked = 0, red = 0, green = 0;
    for (int row = 1; row <= BoardSize; ++row)
        for (int column = 1; column <= BoardSize; ++column) {
            table.rules.Shoot(row, column);
            if (!table.rules.QuestionOwed()) continue;
            table.rules.PickQuestion(asked / LevelCount + 1, asked % LevelCount + 1);
            ++asked;
            (asked % 2 ? table.rules.AwardRed() : table.rules.AwardGreen());
            (asked % 2 ? red : green)++;
        }
    const Log& log = table.requests.log;
    EXPECT_EQ(table.rules.HitCount(), Rules::AllTargets);
    EXPECT_EQ(asked, 20);
    EXPECT_EQ(Count(log, "ask"), 20);
    EXPECT_EQ(Count(log, "text <prize>"), 1);
    EXPECT_EQ(Count(log, "announce"), 1);
    EXPECT_EQ(table.OpenedCells(), 100);
    // A deck last closes the board after its question, so the water beyond it is never opened.
    const int waterShot = prizeLast ? 79 : lastTarget + 1 - Rules::AllTargets;
    EXPECT_EQ(Count(log, "image sb"), waterShot + Rules::AllTargets);
    EXPECT_EQ(Count(log, "image spb"), 20);
    for (int row = 1; row <= BoardSize; ++row)
        for (int column = 1; column <= BoardSize; ++column) {
            const Button& cell = table.cells[row][column];
            static const ImageKind shown[] = {ImageKind::Miss, ImageKind::Deck, ImageKind::Prize};
            if (cell.image) {
                EXPECT_EQ(cell.image->kind, shown[table.board.ShipGrid[row][column]]) << cell.name;
            }
        }

    // The last question's point already found every target: the delay has started.
    EXPECT_EQ(Count(log, "start"), prizeLast ? 0 : 1);
    if (prizeLast) {
        table.rules.AwardGreen();
        ++green;
    }
    for (int tick = 0; tick < 6; ++tick) table.rules.EndDelayTick();
    table.rules.AwardRed();
    ++red;
    for (int tick = 0; tick < 6; ++tick) table.rules.EndDelayTick();
    EXPECT_EQ(Count(log, "gameover"), 1);
    EXPECT_EQ(Count(log, "stop"), 1);
    EXPECT_EQ(table.rules.RedScore(), static_cast<std::uint32_t>(red));
    EXPECT_EQ(table.rules.GreenScore(), static_cast<std::uint32_t>(green));
    EXPECT_EQ(Count(log, "score red ' " + std::to_string(red) + " '"), 1);
    EXPECT_EQ(Count(log, "score green ' " + std::to_string(green) + " '"), 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RulesWholeGame, testing::Values(1u, 2u, 3u, 17u, 2024u));

}  // namespace
}  // namespace rules_test
