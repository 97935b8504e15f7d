// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QSize>
#include <memory>

namespace tarvelin::launcher {

// The launcher's application object, made anew at a smaller factor where the desktop's (Qt's for
// the primary screen: QT_SCALE_FACTOR, the desktop's font resolution) would make its windows
// larger than the screen's free area (OwnWindowsScale): Qt takes its factor only as the
// application object is made. The environment is left as it was, for the programs it starts.
std::unique_ptr<QApplication> FitToScreen(std::unique_ptr<QApplication> started, int& argc, char** argv);

// The size a launcher window opens at on the primary screen (OpeningSize), in Qt's units: the
// design's where it fits there.
QSize OpeningSizeOnScreen(int designWidth, int designHeight);

// Gives a launcher window that size.
void ResizeToOpen(QWidget& window, int designWidth, int designHeight);

}  // namespace tarvelin::launcher
