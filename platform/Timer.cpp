// SPDX-License-Identifier: GPL-3.0-or-later
#include "Timer.h"

#include "GameError.h"
#include "Guard.h"

namespace tarvelin {

Timer::Timer(QObject* parent) : QObject(parent) {
    timer_.setParent(this);  // part of the object tree, as every object of a window is
    timer_.setInterval(1000);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Timer::Fire);
}

void Timer::SetEnabled(bool on) {
    if (!on) {
        timer_.stop();
        return;
    }
    if (timer_.isActive()) return;
    timer_.start();
    if (!timer_.isActive()) throw GameError("Not enough timers available");
}

void Timer::Fire() {
    Guarded([this] {
        if (OnTimer) OnTimer();
    });
}

}  // namespace tarvelin
