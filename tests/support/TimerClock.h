// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <QTimer>
#include <limits>

#include "Timer.h"

// Milliseconds until the timer's next real tick, or -1 when it is off: read from the Qt timer
// that drives it, its one child.
inline int RemainingTime(const tarvelin::Timer& timer) {
    const auto* clock = timer.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!clock) {
        ADD_FAILURE() << "the timer has no Qt timer among its children";
        return std::numeric_limits<int>::max();
    }
    return clock->remainingTime();
}
