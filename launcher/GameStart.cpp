// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "ScaleFactor.h"
#include "WorkingFolder.h"

namespace tarvelin::launcher {

namespace {

std::optional<double> Parsed(const QString& text) { return ParseScale(text.trimmed().toStdString()); }

void Prepare(QProcess& process, const QString& program, double scale) {
    process.setProgram(program);
    process.setArguments({});
    process.setProcessEnvironment(GameEnvironment(QProcessEnvironment::systemEnvironment(), scale));
}

}  // namespace

QProcessEnvironment GameEnvironment(QProcessEnvironment environment, double scale) {
    for (const char* name : {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR_ROUNDING_POLICY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale, 'g', 4));
    return environment;
}

std::optional<double> FixedGameScale(const QString& setting) {
    return FixedScale(Parsed(qEnvironmentVariable("TARVELIN_SCALE")), Parsed(setting));
}

double GameScale(const QString& setting, QSize frame) {
    if (const auto fixed = FixedGameScale(setting)) return *fixed;
    QSize available(1, 1);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        available = screen->availableGeometry().size() * screen->devicePixelRatio();
        frame *= screen->devicePixelRatio();
    }
    return FittingScale(available.width(), available.height(), frame.width(), frame.height());
}

// The game inherits the working directory it is started in: entered here byte for byte, where
// QProcess would take the folder's name as text and lose a name that is not UTF-8.
bool StartGame(const QString& program, const QByteArray& folder, double scale) {
    if (program.isEmpty()) return false;
    QProcess process;
    Prepare(process, program, scale);
    const WorkingFolder inside(folder);
    return inside.Entered() && process.startDetached();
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
