// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>

#include "Timer.h"

class QWidget;

namespace tarvelin {

// A window manager that is still starting up when a window is first mapped may leave the request
// unanswered until anything else reaches it: openbox does, and the window stays off the screen
// (a blank projector) until a key is pressed. From a window's first showing on, the watch looks
// once a second whether the screen shows it and, while it does not, asks for it again. It ends
// once the window is seen, once it is hidden or minimised, and after it asked ten times.
class MappingWatch {
public:
    // What the watch asks of the display server (WindowSystem's, unless a test gives its own).
    struct Display {
        std::function<std::optional<bool>(QWidget&)> viewable;  // nothing: no such server here
        std::function<void(QWidget&)> mapAgain;
    };
    static constexpr int MostLooks = 10;

    explicit MappingWatch(QWidget& window);
    MappingWatch(QWidget& window, Display display);

    void Start();
    bool Watching() const { return Clock.Enabled(); }

    // Its clock, a look a tick (tests tick it by hand).
    Timer Clock;

private:
    void Look();

    QWidget& window_;
    Display display_;
    int looked_ = 0;
};

}  // namespace tarvelin
