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

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace tarvelin::launcher {

namespace {

std::optional<double> Parsed(const QString& text) { return ParseScale(text.trimmed().toStdString()); }

QSize Available(QSize& frame) {
    QSize available(1, 1);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        available = screen->availableGeometry().size() * screen->devicePixelRatio();
        frame *= screen->devicePixelRatio();
    }
    return available;
}

}  // namespace

QProcessEnvironment GameEnvironment(QProcessEnvironment environment, GameLook look) {
    for (const char* name : {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                             "QT_SCALE_FACTOR", "TARVELIN_FULL_SCREEN"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    if (look.fullScreen)
        environment.insert(QStringLiteral("TARVELIN_FULL_SCREEN"), QStringLiteral("1"));
    else
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(look.scale, 'g', 4));
    return environment;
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
    const QSize whole = screen->geometry().size() * screen->devicePixelRatio();
    return Scale::Fitting({MainLayout::ClientWidth, MainLayout::ClientHeight}, whole).Factor();
}

bool GameFits(double scale, QSize frame) {
    const QSize available = Available(frame);
    return GameFitsIn(scale, available, frame);
}

bool GameFitsIn(double scale, QSize available, QSize frame) {
    namespace L = MainLayout;
    const Scale factor(scale);
    return factor.Px(L::ClientWidth) + std::max(frame.width(), L::OuterWidth - L::ClientWidth) <= available.width() &&
           factor.Px(L::ClientHeight) + std::max(frame.height(), L::OuterHeight - L::ClientHeight) <= available.height();
}

void HandOverToGame(const QString& program, const QByteArray& folder, const QProcessEnvironment& game) {
    if (program.isEmpty()) return;
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> variables;
    for (const QString& variable : game.toStringList()) variables.push_back(variable.toLocal8Bit());
    std::vector<char*> environment;
    for (QByteArray& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
    // Left again (back where we were, to report the failure) only when the game did not start.
    const WorkingFolder inside(folder);
    if (!inside.Entered()) return;
    std::fflush(nullptr);  // what the launcher printed comes before the game's own output
    execve(path.constData(), arguments, environment.data());
}

}  // namespace tarvelin::launcher
