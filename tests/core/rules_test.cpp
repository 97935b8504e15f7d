// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "RulesFixture.h"

namespace rules_test {
namespace {

// Shots and owed questions, on the small board: decks sb01, sb02, sb23, prize sb45.
struct PlayCase {
    const char* name;
    const char* events;
    // Every case is compared with the whole list in order. A refused event adds nothing to it:
    // "shoot 1 1, shoot 1 2, shoot 4 4, shoot 5 5" expects one image, for sb01.
    Log requests;
    // Decks and the prize both count as hits, water does not: "shoot 5 5, shoot 1 1" finds the
    // prize and a deck and gives 2.
    int hits;
    // 1 from a deck's shot until a fresh question button is picked, otherwise 0. It does not grow
    // past 1 here, because shots are refused while a question is owed.
    int owed;
    std::vector<std::string> fresh;  // buttons that must still be untouched afterwards
};

// An event gives row and column from 1, while a button's number is (row - 1) * 10 + column: "shoot
// 4 5" asks for an image on sb35, and "shoot 1 1" for one on sb01. Question buttons carry theme
// and level instead, so "pick 2 3" marks spb23 and shows q23.
const PlayCase playCases[] = {
    {"water keeps shots allowed", "shoot 4 4, shoot 4 5",
     {"image sb34 Miss", "image sb35 Miss"}, 0, 0, {}},
    {"a second click on an opened cell changes nothing", "shoot 4 4, shoot 4 4, shoot 1 1, shoot 1 1",
     {"image sb34 Miss", "image sb01 Deck"}, 1, 1, {}},
    {"a deck owes a question and every shot is refused", "shoot 1 1, shoot 1 2, shoot 4 4, shoot 5 5",
     {"image sb01 Deck"}, 1, 1, {"sb02", "sb34", "sb45"}},
    {"picking the question allows the next shot", "shoot 1 1, pick 2 3, shoot 1 2",
     {"image sb01 Deck", "image spb23 Used 3", "text <q23>", "ask", "image sb02 Deck"}, 2, 1, {}},
    {"a pick with no question owed is ignored", "pick 1 1, shoot 4 4, pick 1 1",
     {"image sb34 Miss"}, 0, 0, {"spb11"}},
    {"a used button is ignored while a question is owed", "shoot 1 1, pick 2 3, shoot 1 2, pick 2 3",
     {"image sb01 Deck", "image spb23 Used 3", "text <q23>", "ask", "image sb02 Deck"}, 2, 1, {}},
    {"a question is taken once per deck", "shoot 1 1, pick 2 3, pick 2 4",
     {"image sb01 Deck", "image spb23 Used 3", "text <q23>", "ask"}, 1, 0, {"spb24"}},
    {"the prize is counted, announced and owes nothing", "shoot 5 5, shoot 1 1",
     {"image sb45 Prize", "text <prize>", "announce", "image sb01 Deck"}, 2, 1, {}},
    {"after the prize a pick is ignored", "shoot 5 5, pick 1 1",
     {"image sb45 Prize", "text <prize>", "announce"}, 1, 0, {"spb11"}},
    {"a question picked before the announcement is up replaces the prize text",
     "shoot 5 5, shoot 1 1, pick 3 1",
     {"image sb45 Prize", "text <prize>", "announce", "image sb01 Deck", "image spb31 Used 1",
      "text <q31>", "ask"},
     2, 0, {}},
    {"points count at any time, also while a question is owed", "red, shoot 1 1, green, red",
     {"score red ' 1 '", "image sb01 Deck", "score green ' 1 '", "score red ' 2 '"}, 1, 1, {}},
    {"a point taken back leaves the other team's alone", "red, red, green, unred",
     {"score red ' 1 '", "score red ' 2 '", "score green ' 1 '", "score red ' 1 '"}, 0, 0, {}},
    {"a score at 0 is not taken below 0 and nothing is shown", "unred, ungreen, green, ungreen, ungreen",
     {"score green ' 1 '", "score green ' 0 '"}, 0, 0, {}},
    {"taking back touches neither the board nor the owed question", "shoot 1 1, red, unred, shoot 1 2",
     {"image sb01 Deck", "score red ' 1 '", "score red ' 0 '"}, 1, 1, {"sb02"}},
};

TEST(RulesPlay, EventSequences) {
    for (const PlayCase& c : playCases) {
        SCOPED_TRACE(c.name);
        Table table;
        // The board has to be laid before the events run, since it decides whether a shot finds
        // water, a deck or the prize.
        PutSmallBoard(table);
        EXPECT_EQ(table.Requested(c.events), c.requests);
        EXPECT_EQ(table.rules.HitCount(), c.hits);
        EXPECT_EQ(table.rules.QuestionOwed(), c.owed);
        for (const std::string& name : c.fresh) {
            // Tag and image are checked apart: a refused shot or pick must neither mark the button
            // as taken nor draw on it, and the request list alone would not show a changed tag.
            EXPECT_EQ(table.Named(name).Tag(), 0) << name;
            EXPECT_FALSE(table.Named(name).image) << name;
        }
    }
}

// The presets cover negative values and one above 1, so a rule that tested for exactly 1, or for
// more than 0, would fail here. Shots at sb02 and sb34 are refused, sb23 opens and owes a
// question, the pick of spb11 is refused and leaves the question owed, and so the pick of spb12
// still succeeds.
TEST(RulesPlay, AnyTagButZeroCountsAsOpenedOrUsed) {
    Table table;
    PutSmallBoard(table);
    table.Named("sb02").SetTag(-7);
    table.Named("sb34").SetTag(2);
    table.Named("spb11").SetTag(-1);
    EXPECT_EQ(table.Requested("shoot 1 2, shoot 4 4, shoot 3 3, pick 1 1, pick 1 2"),
              (Log{"image sb23 Deck", "image spb12 Used 2", "text <q12>", "ask"}));
    // The rules write only 1, and only into fresh buttons.
    EXPECT_EQ(table.Named("sb02").Tag(), -7);
    EXPECT_EQ(table.Named("sb34").Tag(), 2);
    EXPECT_EQ(table.Named("sb23").Tag(), 1);
    EXPECT_EQ(table.Named("spb11").Tag(), -1);
    EXPECT_EQ(table.Named("spb12").Tag(), 1);
    // The two preset cells count as opened along with sb23, the one cell that the shots really
    // opened.
    EXPECT_EQ(table.OpenedCells(), 3);
}

// Buttons of one level share an image number whatever their theme: spb13 and spb23 both get Used
// 3. The text still depends on both numbers, q13 against q23.
TEST(RulesPlay, UsedImageDependsOnTheLevelOnly) {
    for (int theme = 1; theme <= ThemeCount; ++theme)
        for (int level = 1; level <= LevelCount; ++level) {
            // A new table for each button keeps the single deck unopened and the question buttons
            // unused, so the one shot owes the question that the pick then takes.
            Table table;
            table.Put(1, 1, ckDeck);
            const std::string name = QuestionName(theme, level);
            const std::string question = "q" + std::to_string(theme) + std::to_string(level);
            EXPECT_EQ(table.Requested("shoot 1 1, pick " + std::to_string(theme) + " " + std::to_string(level)),
                      (Log{"image sb01 Deck", "image " + name + " Used " + std::to_string(level),
                           "text <" + question + ">", "ask"}));
            const Button& button = table.questions[theme][level];
            EXPECT_EQ(button.Tag(), 1) << button.name;
            EXPECT_EQ(button.image, (Image{ImageKind::Used, level})) << button.name;
        }
}

// The end of the game: score presses and ticks of the main window's timer.
struct EndCase {
    const char* name;
    // Targets already found before the events run. 21 is every target, 20 decks and the prize, and
    // 20 leaves one still to find.
    int hits;
    const char* events;
    Log requests;
    // The fourth tick asks for stop and gameover. Later ticks still raise the count, so it can end
    // above 4.
    int ticks;  // the end-delay count in the main window's tag afterwards
};

// A press at 21 asks for the start again each time but leaves the count alone. In "red, tick,
// tick, green, tick, red, tick" the count goes 1, 2, 3, 4 across the presses, and the game over
// comes on the last tick. In the last case six ticks and then four more make 10, and the game over
// is asked for once, at 4.
const EndCase endCases[] = {
    {"below 21 no press starts the delay", 20, "red, green, red",
     {"score red ' 1 '", "score green ' 1 '", "score red ' 2 '"}, 0},
    {"the first press at 21 starts it", 21, "red", {"score red ' 1 '", "start"}, 0},
    {"three ticks are not enough", 21, "red, tick, tick, tick", {"score red ' 1 '", "start"}, 3},
    {"game over on the fourth tick", 21, "green, tick, tick, tick, tick",
     {"score green ' 1 '", "start", "stop", "gameover"}, 4},
    {"later presses neither restart nor lengthen the count", 21,
     "red, tick, tick, green, tick, red, tick",
     {"score red ' 1 '", "start", "score green ' 1 '", "start", "score red ' 2 '", "start", "stop",
      "gameover"},
     4},
    {"a point taken back at 21 does not start the delay", 21, "unred, ungreen", {}, 0},
    {"nor does it count as the first press after the last target", 21, "unred, red, unred",
     {"score red ' 1 '", "start", "score red ' 0 '"}, 0},
    {"a point given before the last target and taken back after it starts nothing", 20,
     "green, shoot 10 10, ungreen", {"score green ' 1 '", "image sb100 Prize", "text <prize>", "announce",
      "score green ' 0 '"}, 0},
    {"taken back during the count, it neither restarts nor stops it", 21, "red, tick, unred, tick, tick, tick",
     {"score red ' 1 '", "start", "score red ' 0 '", "stop", "gameover"}, 4},
    {"game over only once", 21, "red, tick, tick, tick, tick, tick, tick, red, tick, tick, tick, tick",
     {"score red ' 1 '", "start", "stop", "gameover", "score red ' 2 '", "start"}, 10},
};

TEST(RulesEnd, EventSequences) {
    for (const EndCase& c : endCases) {
        SCOPED_TRACE(c.name);
        Table table;
        PlayToHits(table, c.hits);
        // Whether a press starts the delay depends on this number, so the case means nothing if
        // the setup missed it. The assertion leaves the whole test, and the cases after it do not
        // run.
        ASSERT_EQ(table.rules.HitCount(), c.hits);
        // The expected lists hold what the events ask for and nothing from the shots and picks
        // that led up to them.
        EXPECT_EQ(table.Requested(c.events), c.requests);
        EXPECT_EQ(table.mainWindow.Tag(), c.ticks);
    }
}

TEST(RulesEnd, TickCountStopsAtTheTopOfItsRange) {
    // A timer left running after the game over must not overflow the count into a second one.
    Table table;
    // One below the top: the first tick reaches 2147483647 and the next two must leave it there. A
    // count that wrapped round to negative numbers could climb to 4 again and ask for a second
    // game over.
    table.mainWindow.SetTag(std::numeric_limits<std::int32_t>::max() - 1);
    EXPECT_EQ(table.Requested("tick, tick, tick"), Log{});
    EXPECT_EQ(table.mainWindow.Tag(), std::numeric_limits<std::int32_t>::max());
}

// 255 and 256 lie on the two sides of what one byte holds, so a score cut to a byte would show 0
// instead of 256. The other rows change the number of digits.
TEST(RulesScore, TextIsTheTrueNumberBetweenSpaces) {
    const struct {
        int presses;
        const char* text;
    } rows[] = {{1, " 1 "}, {10, " 10 "}, {255, " 255 "}, {256, " 256 "}, {1000, " 1000 "}};
    for (const Team team : {Team::Red, Team::Green}) {
        const bool red = team == Team::Red;
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(row.presses) + (red ? " red" : " green"));
            // No target has been found on a new table, so a press asks for the score and not for
            // the start of the delay. That is why the log holds exactly one entry per press.
            Table table;
            for (int i = 0; i < row.presses; ++i) red ? table.rules.AwardRed() : table.rules.AwardGreen();
            // This must stop the row on a mismatch, because back() on an empty log would be
            // undefined.
            ASSERT_EQ(table.requests.log.size(), static_cast<std::size_t>(row.presses));
            EXPECT_EQ(table.requests.log.back(),
                      std::string("score ") + (red ? "red" : "green") + " '" + row.text + "'");
            EXPECT_EQ(red ? table.rules.RedScore() : table.rules.GreenScore(),
                      static_cast<std::uint32_t>(row.presses));
            // Points must go to one team only, so the other score is still 0 after as many as 1000
            // presses.
            EXPECT_EQ(red ? table.rules.GreenScore() : table.rules.RedScore(), 0u);
        }
    }
}

}  // namespace
}  // namespace rules_test
