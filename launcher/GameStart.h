// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <optional>

#include "GameHandOver.h"

namespace tarvelin::launcher {

// The environment the game starts with (GameHandOver.h), for QProcess.
QProcessEnvironment GameEnvironment(QProcessEnvironment environment, GameLook look);

// The factor for the game on this desktop: TARVELIN_SCALE when it holds one, else the launcher's
// setting, else the one at which the main window fits the primary screen's available area.
// `setting` is the setting's text ("auto" or a factor); `frame` the frame the desktop draws round a
// window, where known (the launcher's own window), in device pixels.
double GameScale(const QString& setting, QSize frame = QSize());

// The factor the user fixed (TARVELIN_SCALE, else the setting's text), which needs no screen to
// know; nothing when the screen decides.
std::optional<double> FixedGameScale(const QString& setting);
// Whether the factor is fixed by TARVELIN_SCALE or by the setting, not chosen to fit.
bool ScaleFixed(const QString& setting);

// The factor the game takes full screen on the primary screen: what the launcher shows beside the
// setting.
double FullScreenGameScale();

// Whether the framed main window at that factor, with the frame, fits the primary screen's area
// left free by the panels.
bool GameFits(double scale, QSize frame = QSize());
// The same for an area of that size in device pixels.
bool GameFitsIn(double scale, QSize available, QSize frame = QSize());

// Whether the game goes full screen to be seen whole on the primary screen (FullScreenToFit): the
// factor is left to the screen and the framed main window does not fit there even at the smallest.
bool GameGoesFullScreen(const QString& setting, QSize frame = QSize());

// Replaces this process by the game, with the folder (the file system's bytes) as its working
// directory and the given environment (GameEnvironment's): its exit code is then the launcher's,
// and no launcher stays in memory while the game runs. Returns only when the game could not be
// started.
void HandOverToGame(const QString& program, const QByteArray& folder, const QProcessEnvironment& environment);

}  // namespace tarvelin::launcher
