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

    // endDelayCount is the main window's own tag, where the end-delay ticks are counted.
    Rules(const Board& board, const QuestionBank& bank, Requests& requests, Tagged& endDelayCount);

    // Filled by the main window on its first activation: [row 1..10][column 1..10] and
    // [theme 1..5][level 1..5]. A cell's tag 0 means fresh; any other value means opened.
    std::array<std::array<Tagged*, BoardSize + 1>, BoardSize + 1> SeaButtons{};
    std::array<std::array<Tagged*, LevelCount + 1>, ThemeCount + 1> QuestionButtons{};

    std::uint8_t QuestionOwed = 0;
    std::uint8_t HitCount = 0;
    // Scores count on past 255 (the screen shows the true number).
    std::uint32_t RedScore = 0;
    std::uint32_t GreenScore = 0;

    void Shoot(int row, int column);
    void PickQuestion(int theme, int level);
    void AwardRed();
    void AwardGreen();
    void EndDelayTick();

private:
    // The game-over window comes up on this tick of the main window's timer after the first score
    // press that found every target opened.
    static constexpr std::int32_t EndDelayTicks = 4;

    void Award(std::uint32_t& score, Team team);
    // After the last question: every cell counts as opened, so no shot is taken any more.
    void CloseBoard();

    const Board& board_;
    const QuestionBank& bank_;
    Requests& requests_;
    Tagged& endDelayCount_;
};

}  // namespace tarvelin
