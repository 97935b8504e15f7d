// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAudioDevice>
#include <chrono>
#include <string>

// Part of the sound module.
namespace tarvelin {

// The output that the desktop's sound settings chose, or why there is none to play on.
struct DesktopAudioOutput {
    QAudioDevice device;
    std::string problem;  // empty where device is the output to play on
};

// Asks the sound server which output is its default now, waiting no longer than limit, and finds
// that output among Qt's. Qt's own default is the first in its list until it hears of a default,
// and on Qt 6.4 loses it when the default changes (no output is marked default after that), so
// the server itself is asked before each beep.
DesktopAudioOutput FindDesktopAudioOutput(std::chrono::milliseconds limit);

}  // namespace tarvelin
