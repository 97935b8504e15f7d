// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

namespace tarvelin::launcher {

// The environment the game starts with: the launcher's own, with every window scaled by the one
// factor. The platform's own scaling is switched off, so that the factor alone decides.
QProcessEnvironment GameEnvironment(QProcessEnvironment environment, double scale);

// The factor for the game on this desktop: TARVELIN_SCALE when it holds one, else the launcher's
// setting, else the one at which the main window fits the primary screen's available area.
// `setting` is the setting's text ("auto" or a factor); `frame` the frame the desktop draws round a
// window, where known (the launcher's own window), in device pixels.
double GameScale(const QString& setting, QSize frame = QSize());

// Starts the game with the folder (the file system's bytes) as its working directory and leaves it
// running. False when it could not be started.
bool StartGame(const QString& program, const QByteArray& folder, double scale);

// Starts the game the same way and waits until it ends; its exit code, or -1 when it could not be
// started or crashed.
int RunGame(const QString& program, const QByteArray& folder, double scale);

}  // namespace tarvelin::launcher
