// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelin::launcher {

namespace {
bool IsProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}
}  // namespace

QString GameProgram() {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tarvelin"));
    if (IsProgram(beside)) return beside;
    const QString built = QStringLiteral(TARVELIN_BUILT_GAME);
    if (IsProgram(built)) return built;
    return QStandardPaths::findExecutable(QStringLiteral("tarvelin"));
}

QString SampleFolder() {
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/tarvelin/sample"));
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
    return QStringLiteral(TARVELIN_SOURCE_SAMPLE);
}

}  // namespace tarvelin::launcher
