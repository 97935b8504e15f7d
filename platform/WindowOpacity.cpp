#include "WindowOpacity.h"

#include <QWidget>
#include <algorithm>

namespace tarvelin {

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

void WindowOpacity::Apply() { window_.setWindowOpacity(value_ / double(Opaque)); }

}  // namespace tarvelin
