// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>

class QApplication;

namespace tarvelin {

class Program;

// Waits for the launcher's check when the launcher started the game before its check ended
// (CheckVerdict.h), and ends with the launcher's exit code when the check found errors. Then
// creates the windows, shows the main window from the event loop and runs the loop until the
// main window is closed. An error while the windows are created is shown in a box captioned
// "Application Error" and gives exit code 1.
int RunProgram(QApplication& app, const std::function<std::unique_ptr<Program>()>& createWindows);

}  // namespace tarvelin
