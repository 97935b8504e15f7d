// SPDX-License-Identifier: GPL-3.0-or-later
#include "MappingWatch.h"

#include <QWidget>
#include <utility>

#include "WindowSystem.h"

namespace tarvelin {

// Looks at a window on each tick of a timer and has it mapped again while it is not viewable.
// Start resets the count; Look itself turns the timer off.
MappingWatch::MappingWatch(QWidget& window) : MappingWatch(window, {WindowSystem::Viewable, WindowSystem::MapAgain}) {}

MappingWatch::MappingWatch(QWidget& window, Display display)
    : Clock(&window), window_(window), display_(std::move(display)) {
    Clock.setObjectName(QStringLiteral("MappingWatch"));
    Clock.OnTimer = [this] { Look(); };
}

void MappingWatch::Start() {
    looked_ = 0;
    Clock.SetEnabled(true);
}

void MappingWatch::Look() {
    const bool shown = window_.isVisible() && !window_.isMinimized();
    const std::optional<bool> viewable = shown ? display_.viewable(window_) : std::nullopt;
    if (viewable == false) display_.mapAgain(window_);
    // Only a definite false goes on: no answer ends the watch too. The tenth such look still asks,
    // then stops.
    if (viewable != false || ++looked_ >= MostLooks) Clock.SetEnabled(false);
}

}  // namespace tarvelin
