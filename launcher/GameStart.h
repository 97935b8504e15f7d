// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <optional>

namespace tarvelin::launcher {

// The environment the game starts with: the launcher's own, with every window scaled by the one
// factor. The platform's own scaling is switched off, so that the factor alone decides.
QProcessEnvironment GameEnvironment(QProcessEnvironment environment, double scale);

// The factor for the game on this desktop: TARVELIN_SCALE when it holds one, else the launcher's
// setting, else the one at which the main window fits the primary screen's available area.
// `setting` is the setting's text ("auto" or a factor); `frame` the frame the desktop draws round a
// window, where known (the launcher's own window), in device pixels.
double GameScale(const QString& setting, QSize frame = QSize());

// The factor the user fixed (TARVELIN_SCALE, else the setting's text), which needs no screen to
// know; nothing when the screen decides.
std::optional<double> FixedGameScale(const QString& setting);

// Starts the game with the folder (the file system's bytes) as its working directory and leaves it
// running. False when it could not be started.
bool StartGame(const QString& program, const QByteArray& folder, double scale);

// Replaces this process by the game, with the folder (the file system's bytes) as its working
// directory and the given environment (GameEnvironment's): its exit code is then the launcher's,
// and no launcher stays in memory while the game runs. Returns only when the game could not be
// started.
void HandOverToGame(const QString& program, const QByteArray& folder, const QProcessEnvironment& environment);

}  // namespace tarvelin::launcher
