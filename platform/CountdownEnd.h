// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvelin {

// Which of the question card's two countdowns has ended: each has a beep of its own, so that the
// room hears whether the discussion is over or the time to answer.
enum class CountdownEnd { First, Second };

}  // namespace tarvelin
