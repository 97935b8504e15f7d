// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStart.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include "ScaleFactor.h"

namespace tarvelin::launcher {

namespace {

std::optional<double> Parsed(const QString& text) { return ParseScale(text.trimmed().toStdString()); }

void Prepare(QProcess& process, const QString& program, const QString& folder, double scale) {
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(folder);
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

double GameScale(const QString& setting, QSize frame) {
    QSize available(1, 1);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        available = screen->availableGeometry().size() * screen->devicePixelRatio();
        frame *= screen->devicePixelRatio();
    }
    return ChooseScale(Parsed(qEnvironmentVariable("TARVELIN_SCALE")), Parsed(setting), available.width(),
                       available.height(), frame.width(), frame.height());
}

bool StartGame(const QString& program, const QString& folder, double scale) {
    if (program.isEmpty()) return false;
    QProcess process;
    Prepare(process, program, folder, scale);
    return process.startDetached();
}

int RunGame(const QString& program, const QString& folder, double scale) {
    if (program.isEmpty()) return -1;
    QProcess process;
    Prepare(process, program, folder, scale);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
}

}  // namespace tarvelin::launcher
