// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tarvelin {

// A window's whole-window opacity, 0 (nothing of it is seen) to 255 (opaque). The value kept here
// is the truth the program works with. A compositor draws it as the window's opacity; without one
// (plain X11) that property draws nothing, so at 0 the window's shape is also cut to nothing,
// and from 1 up the whole window is seen. The window stays mapped, in its place in the stacking
// and with its activation, whatever the value: nothing of the program's showing and hiding runs.
// The window must have no shape of its own.
class WindowOpacity {
public:
    static constexpr int Opaque = 255;

    WindowOpacity(QWidget& window, int value);

    int Value() const { return value_; }

    // 255 steps, each lowering the opacity by 1; a step at 0 leaves it at 0.
    void FadeOut();
    // 255 steps setting the opacity to 1, 2, ... 255, whatever it was before.
    void FadeIn();

private:
    static constexpr int FadeSteps = 255;

    // The steps of a fade follow each other with no event handled in between, so nothing could
    // be drawn at an intermediate value: the window is given the value the fade ends at, and it
    // is sent to the display at once.
    void Apply();

    QWidget& window_;
    int value_;
};

}  // namespace tarvelin
