// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

// Sets up a disposable directory for a test, resolves relative names against it and carries out
// the test's writes and removals there. The constructor copies the sample in first and changes the
// working directory last, so an exception during setup leaves the process where it was. The
// destructor's body goes back before the temporary directory member is destroyed.
GameFolder::GameFolder(Start start, Enter enter) {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    if (start == Start::Sample) {
        const QDir sample(QStringLiteral(TARVELIN_SAMPLE_DIR));
        QDirIterator it(sample.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = dir_.filePath(sample.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy the sample folder");
        }
    }
    if (enter == Enter::No) return;
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
}

GameFolder::~GameFolder() {
    // Empty when the constructor was told not to enter, and then the working directory is left
    // alone.
    if (!previous_.isEmpty()) QDir::setCurrent(previous_);
}

QString GameFolder::Path(const QString& relative) const {
    return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
}

void GameFolder::Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
}

void GameFolder::Remove(const QString& relative) const {
    const QString path = Path(relative);
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}
