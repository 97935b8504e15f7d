// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <memory>

namespace tarvelin {

// Makes the application object of a program that needs a display. Where the window system cannot
// be reached (no display at all, as in a terminal without one, or one that does not answer), Qt
// would print several lines and abort; instead the program prints the one line below to stderr
// and ends with exit code 1. Qt's own messages of that moment are held back, and let through
// unchanged once the window system has started.
std::unique_ptr<QApplication> StartApplicationWithDisplay(int& argc, char** argv, const char* programName);

// The line printed, after the program's name and a colon.
const char* NoDisplayMessage();

}  // namespace tarvelin
