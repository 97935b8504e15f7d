// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowOpacity.h"

#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "WindowSystem.h"

namespace tarvelin {

namespace {
// Qt takes an empty region for "no shape at all", so the shape that leaves nothing of the window
// is one pixel outside it.
const QRegion NothingOfTheWindow(-1, -1, 1, 1);
}  // namespace

WindowOpacity::WindowOpacity(QWidget& window, int value) : window_(window), value_(std::clamp(value, 0, Opaque)) {
    Apply();
}

void WindowOpacity::FadeOut() {
    for (int step = 0; step < FadeSteps; ++step) value_ = std::max(0, value_ - 1);
    Apply();
}

void WindowOpacity::FadeIn() {
    for (int step = 1; step <= FadeSteps; ++step) value_ = step;
    Apply();
}

void WindowOpacity::Apply() {
    window_.setWindowOpacity(value_ / double(Opaque));
    if (value_ == 0)
        window_.setMask(NothingOfTheWindow);
    else
        window_.clearMask();
    WindowSystem::Flush();
}

}  // namespace tarvelin
