// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules.h"

#include <limits>
#include <string>

namespace tarvelin {

namespace {

// The score labels hold one space, the number, one space; the game-over window reads the number
// back out of that form.
std::string ScoreText(std::uint32_t score) { return std::string(" ").append(std::to_string(score)).append(" "); }

bool IsSet(std::int32_t tag) { return tag != 0; }

}  // namespace

Rules::Rules(const Board& board, const QuestionBank& bank, Requests& requests, Tagged& endDelayCount)
    : board_(board), bank_(bank), requests_(requests), endDelayCount_(endDelayCount) {}

void Rules::Attach(const CellTags& cells, const QuestionTags& questions) {
    cells_ = cells;
    questions_ = questions;
}

// Every state change below sits exactly where it does so that a request that throws leaves the
// game as far as it got: the cell opened but nothing counted, the button used but the question
// still owed, and so on.

void Rules::Shoot(int row, int column) {
    Tagged& cell = *cells_[row][column];
    if (IsSet(cell.Tag()) || questionOwed_ != 0) return;
    cell.SetTag(1);

    const std::uint8_t kind = board_.ShipGrid[row][column];
    switch (kind) {
    case ckDeck:
        requests_.ShowCellImage(row, column, Image{ImageKind::Deck});
        break;
    case ckPrize:
        requests_.ShowCellImage(row, column, Image{ImageKind::Prize});
        requests_.HandQuestionText(bank_.PrizeQuestion);
        requests_.AnnouncePrize();
        break;
    default:
        requests_.ShowCellImage(row, column, Image{ImageKind::Miss});
        return;
    }
    // The prize question comes by way of the announcement, so only a deck leaves a question owed.
    ++hitCount_;
    questionOwed_ = kind == ckDeck ? 1 : 0;
}

void Rules::PickQuestion(int theme, int level) {
    Tagged& button = *questions_[theme][level];
    if (IsSet(button.Tag()) || questionOwed_ == 0) return;
    button.SetTag(1);
    requests_.ShowQuestionImage(theme, level, Image{ImageKind::Used, level});
    questionOwed_ = 0;
    requests_.HandQuestionText(bank_.Questions[theme][level]);
    requests_.AskQuestion();  // returns once the question window has been closed
    if (hitCount_ == AllTargets) CloseBoard();
}

void Rules::AwardRed() { Award(redScore_, Team::Red); }

void Rules::AwardGreen() { Award(greenScore_, Team::Green); }

void Rules::TakeBackRed() { TakeBack(redScore_, Team::Red); }

void Rules::TakeBackGreen() { TakeBack(greenScore_, Team::Green); }

void Rules::EndDelayTick() {
    // The count is never reset; it only has to get past 4 once. Stopping at the top keeps a timer
    // left running after the game over from overflowing the tag.
    const std::int32_t count = endDelayCount_.Tag();
    if (count == std::numeric_limits<std::int32_t>::max()) return;
    endDelayCount_.SetTag(count + 1);
    if (count + 1 == EndDelayTicks) {
        requests_.StopEndDelay();
        requests_.ShowGameOver();
    }
}

void Rules::Award(std::uint32_t& score, Team team) {
    ++score;
    requests_.ShowScore(team, ScoreText(score));
    if (hitCount_ == AllTargets) requests_.StartEndDelay();
}

void Rules::TakeBack(std::uint32_t& score, Team team) {
    if (score == 0) return;
    --score;
    requests_.ShowScore(team, ScoreText(score));
}

void Rules::CloseBoard() {
    for (int row = 1; row <= BoardSize; ++row)
        for (int column = 1; column <= BoardSize; ++column) cells_[row][column]->SetTag(1);
}

}  // namespace tarvelin
