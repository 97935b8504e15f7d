// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvelin::launcher {

namespace {

// The folder of the launcher's own program. Read from the kernel's link to it, as Qt itself does,
// so that it is known before any application object exists: the launcher hands over to the game
// without ever making one.
QString OwnFolder() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath(); }

bool IsProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}
}  // namespace

QString GameProgram() {
    const QString beside = QDir(OwnFolder()).filePath(QStringLiteral("tarvelin"));
    if (IsProgram(beside)) return beside;
    const QString built = QStringLiteral(TARVELIN_BUILT_GAME);
    if (IsProgram(built)) return built;
    return QStandardPaths::findExecutable(QStringLiteral("tarvelin"));
}

QString SampleFolder() {
    const QString installed =
        QDir(OwnFolder()).filePath(QStringLiteral("../share/tarvelin/sample"));
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
    return QStringLiteral(TARVELIN_SOURCE_SAMPLE);
}

}  // namespace tarvelin::launcher
