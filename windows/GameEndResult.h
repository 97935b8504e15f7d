// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <cstdint>

namespace tarvelin {

// What the game-over window reads from the score labels and what it makes of the two scores.
namespace GameEndResult {

// The score a label shows as " N ": the whole number its digits spell between the leading and the
// trailing blank, leading zeros allowed. Any other text fails with
// "'<the label's text>' is not a valid integer value".
std::uint32_t ReadScore(const QString& labelText);

// "ПОБЕДИЛА КОМАНДА ЗЕЛЁНЫХ!", "ПОБЕДИЛА КОМАНДА КРАСНЫХ!" or "НИЧЬЯ!".
QString ResultText(std::uint32_t green, std::uint32_t red);

}  // namespace GameEndResult

}  // namespace tarvelin
