// SPDX-License-Identifier: GPL-3.0-or-later
// Holds Tfgend, the game-over window that names the winner.
#pragma once
#include <cstdint>

#include "Form.h"
#include "Scale.h"
#include "WindowOpacity.h"

namespace tarvelin {

class ActiveWindow;
class Label;

// The game-over window: "ИГРА ОКОНЧЕНА", a fade-out, the winner or a draw faded in, a last
// fade-out, and twelve seconds after it came up it hides itself.
class Tfgend : public Form {
    Q_OBJECT
public:
    // The window is laid out at the given scale.
    explicit Tfgend(ActiveWindow& activation, const Scale& scale = Scale());

    // The main window's score labels, read back at every activation; handed over once at start-up.
    void Connect(const Label& green, const Label& red);

    Label* Label1 = nullptr;

    // The sequence's state, one instance for the whole run: ticks since the last activation and
    // both scores as read back then. Scores count on past 255, so they are kept 32 bits wide.
    int EndTick = 0;
    std::uint32_t GreenFinal = 0;
    std::uint32_t RedFinal = 0;

    // The window's opacity as the program keeps it, 0..255.
    int Opacity() const { return opacity_.Value(); }

protected:
    void FormActivate() override;

private:
    void Timer1Timer();
    void ShowResult();

    const Label* green_ = nullptr;
    const Label* red_ = nullptr;
    WindowOpacity opacity_;
};

}  // namespace tarvelin
