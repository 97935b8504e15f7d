#include "Rules.h"

namespace tarvelin {

// Placeholder until the rules land.
Rules::Rules(const Board& board, const QuestionBank& bank, Requests& requests, Tagged& endDelayCount)
    : board_(board), bank_(bank), requests_(requests), endDelayCount_(endDelayCount) {}
void Rules::Shoot(int, int) {}
void Rules::PickQuestion(int, int) {}
void Rules::AwardRed() {}
void Rules::AwardGreen() {}
void Rules::EndDelayTick() {}

}  // namespace tarvelin
