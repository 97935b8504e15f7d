// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "Board.h"
#include "QuestionBank.h"
#include "Requests.h"
#include "Tagged.h"

namespace tarvelin {

// The rules of play: shots, owed questions, scores and the end of the game.
class Rules {
public:
    static constexpr int AllTargets = 21;

    // The tags of the cell buttons [row 1..10][column 1..10] and of the question buttons
    // [theme 1..5][level 1..5]. A tag 0 means fresh; any other value means opened or used.
    using CellTags = std::array<std::array<Tagged*, BoardSize + 1>, BoardSize + 1>;
    using QuestionTags = std::array<std::array<Tagged*, LevelCount + 1>, ThemeCount + 1>;

    // endDelayCount is the main window's own tag, where the end-delay ticks are counted.
    Rules(const Board& board, const QuestionBank& bank, Requests& requests, Tagged& endDelayCount);

    // The main window hands its buttons over once, on its first activation, before any click.
    void Attach(const CellTags& cells, const QuestionTags& questions);

    std::uint8_t QuestionOwed() const { return questionOwed_; }
    std::uint8_t HitCount() const { return hitCount_; }
    // Scores count on past 255 (the screen shows the true number).
    std::uint32_t RedScore() const { return redScore_; }
    std::uint32_t GreenScore() const { return greenScore_; }

    void Shoot(int row, int column);
    void PickQuestion(int theme, int level);
    void AwardRed();
    void AwardGreen();
    // The host's remedy for a point given to the wrong team: one point less, never below 0. It is
    // no score press for the end of the game: it neither starts the end delay nor counts as the
    // first press after the last target.
    void TakeBackRed();
    void TakeBackGreen();
    void EndDelayTick();

private:
    // The game-over window comes up on this tick of the main window's timer after the first score
    // press that found every target opened.
    static constexpr std::int32_t EndDelayTicks = 4;

    void Award(std::uint32_t& score, Team team);
    void TakeBack(std::uint32_t& score, Team team);
    // After the last question: every cell counts as opened, so no shot is taken any more.
    void CloseBoard();

    const Board& board_;
    const QuestionBank& bank_;
    Requests& requests_;
    Tagged& endDelayCount_;

    CellTags cells_{};
    QuestionTags questions_{};
    std::uint8_t questionOwed_ = 0;
    std::uint8_t hitCount_ = 0;
    std::uint32_t redScore_ = 0;
    std::uint32_t greenScore_ = 0;
};

}  // namespace tarvelin
