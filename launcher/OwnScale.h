// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <memory>

namespace tarvelin::launcher {

// The launcher's application object, made anew at a smaller factor where the desktop's (Qt's for
// the primary screen: QT_SCALE_FACTOR, the desktop's font resolution) would make its windows
// larger than the screen's free area (OwnWindowsScale): Qt takes its factor only as the
// application object is made. The environment is left as it was, for the programs it starts.
std::unique_ptr<QApplication> FitToScreen(std::unique_ptr<QApplication> started, int& argc, char** argv);

// Gives a launcher window the size it opens at on the primary screen (OpeningSize): the design's
// where it fits there.
void ResizeToOpen(QWidget& window, int designWidth, int designHeight);

}  // namespace tarvelin::launcher
