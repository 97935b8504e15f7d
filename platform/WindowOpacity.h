#pragma once

class QWidget;

namespace tarvelin {

// A window's whole-window opacity, 0 (nothing of it is seen) to 255 (opaque). The value kept here
// is the truth the program works with; the window only shows it where a compositor draws window
// opacity, so a desktop without one still sees the window until it is hidden.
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
    // be drawn at an intermediate value: the window is given the value the fade ends at.
    void Apply();

    QWidget& window_;
    int value_;
};

}  // namespace tarvelin
