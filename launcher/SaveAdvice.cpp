// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveAdvice.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStorageInfo>

namespace tarvelin::launcher {

namespace {

// A save writes the question file into que/ and the pictures into im/; access() answers for the
// file system too (a read-only one refuses, whoever asks).
bool TakesWriting(const QString& folder) {
    const QDir dir(folder);
    for (const QString& part : {QStringLiteral("."), QStringLiteral("que"), QStringLiteral("im")}) {
        const QByteArray path = QFile::encodeName(dir.filePath(part));
        if (::access(path.constData(), F_OK) == 0 && ::access(path.constData(), W_OK) != 0) return false;
    }
    return true;
}

// The files of a game are a few kilobytes; less room than this and writing them can fail.
constexpr qint64 RoomForASave = 1024 * 1024;

}  // namespace

QString SaveAdvice(const QString& folder) {
    if (!TakesWriting(folder))
        return QStringLiteral("В эту папку записать нельзя: диск открыт только для чтения (например, флешка с "
                              "защитой от записи) или у вас нет прав на запись в неё. Откройте её для записи и "
                              "нажмите «Сохранить» ещё раз или скопируйте папку игры туда, где можно писать, и "
                              "откройте копию в редакторе.");
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.bytesAvailable() < RoomForASave)
        return QStringLiteral("Освободите место на диске и нажмите «Сохранить» ещё раз.");
    return QStringLiteral("Устраните причину и нажмите «Сохранить» ещё раз.");
}

}  // namespace tarvelin::launcher
