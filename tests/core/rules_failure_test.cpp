// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

constexpr const char* notModal = "Cannot make a visible window modal";

// Runs `events`, which must fail with `message`, and returns the requests they made.
Log RequestedUntilFailure(Table& table, const std::string& events, const std::string& message) {
    const auto before = table.requests.log.size();
    try {
        table.Run(events);
        ADD_FAILURE() << events << ": no error raised";
    } catch (const GameError& error) {
        EXPECT_EQ(error.what(), message);
    }
    return Log(table.requests.log.begin() + static_cast<std::ptrdiff_t>(before), table.requests.log.end());
}

// One failing request on the small board (decks sb01, sb02, sb23, prize sb45): what was done before
// it stays done, and play goes on from there.
struct FailureCase {
    const char* name;
    const char* setup;
    const char* failAt;
    const char* message;
    const char* event;
    Log requests;  // made by the failing event, the failing one last
    int hits;
    int owed;
    const char* button;  // the button the failing event acted on
    std::optional<Image> image;
    const char* then;  // play after the error
    Log thenRequests;
};

const FailureCase failureCases[] = {
    {"miss image", "", "image sb34", "Cannot open file \"im/mimo.bmp\"", "shoot 4 4",
     {"image sb34 Miss"}, 0, 0, "sb34", std::nullopt,
     "shoot 4 4, shoot 4 5", {"image sb35 Miss"}},
    {"deck image: nothing counted, nothing owed", "", "image sb01", "Bitmap image is not valid",
     "shoot 1 1", {"image sb01 Deck"}, 0, 0, "sb01", std::nullopt,
     "shoot 1 1, shoot 1 2", {"image sb02 Deck"}},
    {"prize image: no text handed, no announcement", "", "image sb45", "Bitmap image is not valid",
     "shoot 5 5", {"image sb45 Prize"}, 0, 0, "sb45", std::nullopt,
     "shoot 5 5, shoot 4 4", {"image sb34 Miss"}},
    {"announcement: the prize is shown but not counted", "", "announce", "Out of system resources",
     "shoot 5 5", {"image sb45 Prize", "text <prize>", "announce"}, 0, 0, "sb45",
     Image{ImageKind::Prize}, "shoot 4 4", {"image sb34 Miss"}},
    {"used image: the button is used, the question still owed", "shoot 1 1", "image spb23",
     "Cannot open file \"im/3end.bmp\"", "pick 2 3", {"image spb23 Used 3"}, 1, 1, "spb23",
     std::nullopt, "pick 2 3, shoot 1 2, pick 2 4",
     {"image spb24 Used 4", "text <q24>", "ask"}},
    {"asking: the text is handed and the question no longer owed", "shoot 1 1", "ask", notModal,
     "pick 2 3", {"image spb23 Used 3", "text <q23>", "ask"}, 1, 0, "spb23",
     Image{ImageKind::Used, 3}, "pick 2 4, shoot 1 2", {"image sb02 Deck"}},
};

TEST(RulesFailure, StepsBeforeTheFailingRequestStayDone) {
    for (const FailureCase& c : failureCases) {
        SCOPED_TRACE(c.name);
        Table table;
        PutSmallBoard(table);
        table.Run(c.setup);
        table.requests.FailAt(c.failAt, c.message);
        EXPECT_EQ(RequestedUntilFailure(table, c.event, c.message), c.requests);
        EXPECT_EQ(table.rules.HitCount(), c.hits);
        EXPECT_EQ(table.rules.QuestionOwed(), c.owed);
        const Button& button = table.Named(c.button);
        EXPECT_EQ(button.Tag(), 1);
        EXPECT_EQ(button.image, c.image);
        EXPECT_EQ(table.Requested(c.then), c.thenRequests);
    }
}

TEST(RulesFailure, LostDeckKeepsTheGameFromEnding) {
    Table table;
    PutTwentyDecksAndPrize(table);
    table.requests.FailAt("image sb05", "Bitmap image is not valid");
    EXPECT_THROW(ShootDeck(table, 4), GameError);
    EXPECT_EQ(table.rules.QuestionOwed(), 0);
    for (int n = 0; n < 20; ++n) ShootDeck(table, n);  // the lost one is refused as opened
    table.Run("shoot 10 10");
    EXPECT_EQ(table.rules.HitCount(), 20);
    EXPECT_EQ(table.Requested("red"), Log{"score red ' 1 '"});  // no end delay
}

TEST(RulesFailure, AskingFailsAfterTheLastDeckAndTheBoardStaysOpen) {
    Table table;
    PutTwentyDecksAndPrize(table);
    for (int n = 0; n < 19; ++n) ShootDeck(table, n);
    table.Run("shoot 10 10");
    ShootDeck(table, 19, false);
    ASSERT_EQ(table.rules.HitCount(), Rules::AllTargets);

    table.requests.FailAt("ask", notModal);
    EXPECT_EQ(RequestedUntilFailure(table, "pick 4 5", notModal),
              (Log{"image spb45 Used 5", "text <q45>", "ask"}));
    EXPECT_EQ(table.rules.QuestionOwed(), 0);
    EXPECT_EQ(table.OpenedCells(), 21);
    EXPECT_EQ(table.Requested("pick 5 1, shoot 5 5"), Log{"image sb45 Miss"});
}

TEST(RulesFailure, ScoreAndEndDelayRequests) {
    const struct {
        const char* failAt;
        const char* events;
        Log requests;  // the failing one last
        std::uint32_t red;
        int ticks;
    } rows[] = {
        // The point is counted even when its label could not be updated, and no delay starts.
        {"score red", "red", {"score red ' 1 '"}, 1, 0},
        {"start", "red", {"score red ' 1 '", "start"}, 1, 0},
        // A failed stop leaves the count at 4, so the game over never comes.
        {"stop", "red, tick, tick, tick, tick", {"score red ' 1 '", "start", "stop"}, 1, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.failAt);
        Table table;
        PlayToHits(table, Rules::AllTargets);
        table.requests.FailAt(row.failAt, "Out of system resources");
        EXPECT_EQ(RequestedUntilFailure(table, row.events, "Out of system resources"), row.requests);
        EXPECT_EQ(table.rules.RedScore(), row.red);
        EXPECT_EQ(table.mainWindow.Tag(), row.ticks);
        EXPECT_EQ(table.Requested("tick, tick"), Log{});
    }
}

}  // namespace
}  // namespace rules_test
