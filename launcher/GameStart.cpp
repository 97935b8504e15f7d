// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameStart.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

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

double GameScale(const QString& setting, QSize frame) {
    QSize available(1, 1);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        available = screen->availableGeometry().size() * screen->devicePixelRatio();
        frame *= screen->devicePixelRatio();
    }
    return ChooseScale(Parsed(qEnvironmentVariable("TARVELIN_SCALE")), Parsed(setting), available.width(),
                       available.height(), frame.width(), frame.height());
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

int RunGame(const QString& program, const QByteArray& folder, double scale) {
    if (program.isEmpty()) return -1;
    QProcess process;
    Prepare(process, program, scale);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    {
        const WorkingFolder inside(folder);
        if (!inside.Entered()) return -1;
        process.start();
    }
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
}

}  // namespace tarvelin::launcher
