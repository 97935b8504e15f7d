// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStart.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "MainLayout.h"
#include "Scale.h"
#include "ScaleFactor.h"
#include "WorkingFolder.h"

#include <string>
#include <vector>

namespace tarvelin::launcher {

namespace {

// Works out the factor at which the game shows on this desktop and passes the process over to it.
// The scale functions read the TARVELIN_SCALE text and the setting's text through the same parser,
// take the screen's size in device pixels, and leave the decision to scale functions that work on
// plain numbers. The environment goes through plain strings and back on its way to the game, and
// HandOverToGame turns program, folder and environment into bytes for ExecIn.
std::optional<double> Parsed(const QString& text) { return ParseScale(text.trimmed().toStdString()); }

QSize Available(QSize& frame) {
    // Stays 1 by 1 when there is no screen to ask.
    QSize available(1, 1);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Qt gives the area in logical pixels: 1920 by 1040 at a ratio of 2 is 3840 by 2080 device
        // pixels.
        available = screen->availableGeometry().size() * screen->devicePixelRatio();
        frame *= screen->devicePixelRatio();
    }
    return available;
}

}  // namespace

QProcessEnvironment GameEnvironment(QProcessEnvironment environment, GameLook look) {
    std::vector<std::string> variables;
    for (const QString& variable : environment.toStringList()) variables.push_back(variable.toStdString());
    QProcessEnvironment game;
    for (const std::string& variable : launcher::GameEnvironment(std::move(variables), look)) {
        // The first '=' ends the name, since a value may hold more of them: "A=b=c" is A with the
        // value "b=c".
        const std::size_t equals = variable.find('=');
        game.insert(QString::fromStdString(variable.substr(0, equals)), QString::fromStdString(variable.substr(equals + 1)));
    }
    return game;
}

double GameScale(const QString& setting, QSize frame) {
    const QSize available = Available(frame);
    return ChooseScale(Parsed(qEnvironmentVariable("TARVELIN_SCALE")), Parsed(setting), available.width(),
                       available.height(), frame.width(), frame.height());
}

std::optional<double> FixedGameScale(const QString& setting) {
    return FixedScale(Parsed(qEnvironmentVariable("TARVELIN_SCALE")), Parsed(setting));
}

bool ScaleFixed(const QString& setting) { return FixedGameScale(setting).has_value(); }

double FullScreenGameScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1.0;
    // The whole screen, panels included, unlike Available(): a full screen window covers them.
    const QSize whole = screen->geometry().size() * screen->devicePixelRatio();
    return Scale::Fitting({MainLayout::ClientWidth, MainLayout::ClientHeight}, whole).Factor();
}

bool GameFits(double scale, QSize frame) {
    const QSize available = Available(frame);
    return GameFitsIn(scale, available, frame);
}

bool GameFitsIn(double scale, QSize available, QSize frame) {
    return FitsIn(scale, available.width(), available.height(), frame.width(), frame.height());
}

bool GameGoesFullScreen(const QString& setting, QSize frame) {
    const QSize available = Available(frame);
    return FullScreenToFit(ScaleFixed(setting), available.width(), available.height(), frame.width(), frame.height());
}

void HandOverToGame(const QString& program, const QByteArray& folder, const QProcessEnvironment& game) {
    if (program.isEmpty()) return;
    const std::string path = QFile::encodeName(program).toStdString();
    std::vector<std::string> environment;
    for (const QString& variable : game.toStringList()) environment.push_back(variable.toLocal8Bit().toStdString());
    // The path stands in the argument list too, as the program's own name, argument 0.
    ExecIn(folder.toStdString(), path, {path}, environment);
}

}  // namespace tarvelin::launcher
