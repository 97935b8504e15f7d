// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>

#include "SmallFile.h"

namespace tarvelin::launcher {

// Reading and replacing a small file of the launcher's own so that nothing else is ever touched:
// a named pipe, a device, a folder or a symbolic link found under the file's name is neither
// opened for reading (a pipe would block) nor written through (a link would carry the write to
// its target).
struct FileRead {
    using Outcome = SmallFile::Outcome;
    Outcome outcome = Outcome::Absent;
    QByteArray bytes;       // when Read
    qint64 size = 0;        // when TooLarge: the file's size
    QString reason;         // when Failed: the system's reason
};

// The file's bytes when it is a regular file (not a link to one) of at most `limit` bytes.
FileRead ReadRegularFile(const QString& path, qint64 limit);

// Puts `bytes` under `path` as a new regular file, written beside it and renamed into place, so
// that the name holds either the old file or the whole new one; it keeps the old file's
// permissions. Makes the folder when missing. Refuses to replace anything but a regular file. ""
// on success, else why not, in Russian.
QString ReplaceRegularFile(const QString& path, const QByteArray& bytes);

}  // namespace tarvelin::launcher
