// SPDX-License-Identifier: GPL-3.0-or-later
#include "ByteNamedFolder.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Copies the sample's files into the working directory, by relative names.
bool CopySampleHere() {
    const QDir sample(QStringLiteral(TARVELIN_SAMPLE_DIR));
    QDirIterator it(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString copy = sample.relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(source, copy)) return false;
    }
    return true;
}

}  // namespace

ByteNamedFolder::ByteNamedFolder(Kind kind) {
    const int start = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (start < 0 || ::chdir(QFile::encodeName(temp_.path()).constData()) != 0) {
        why_ = QStringLiteral("no temporary folder");
        if (start >= 0) ::close(start);
        return;
    }
    path_ = QFile::encodeName(temp_.path());
    // Each part entered as it is made, so that no call is handed the whole path.
    const auto part = [this](const QByteArray& name) {
        if (::mkdir(name.constData(), 0755) != 0 || ::chdir(name.constData()) != 0) {
            why_ = QStringLiteral("the file system refuses the folder: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        path_ += '/' + name;
        return true;
    };
    if (kind == Kind::Windows1251) {
        part(Windows1251Name());
    } else {
        const QByteArray name(200, 'd');
        while (path_.size() <= PATH_MAX && part(name)) {
        }
    }
    if (Made() && !CopySampleHere()) why_ = QStringLiteral("the sample could not be copied in");
    if (::fchdir(start) != 0) why_ = QStringLiteral("could not come back");
    ::close(start);
}

ByteNamedFolder::~ByteNamedFolder() {
    Leave();
    // Qt cannot name what lies inside such a folder, so it could not remove it; rm can, at any depth.
    const QByteArray command = "rm -rf -- '" + QFile::encodeName(temp_.path()) + "'";
    if (std::system(command.constData()) != 0) {
        // Left in the temporary folder.
    }
}

void ByteNamedFolder::Enter() {
    previous_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::chdir(QFile::encodeName(temp_.path()).constData()) != 0) return;
    for (const QByteArray& name : path_.mid(QFile::encodeName(temp_.path()).size()).split('/'))
        if (!name.isEmpty() && ::chdir(name.constData()) != 0) return;
}

void ByteNamedFolder::Leave() {
    if (previous_ < 0) return;
    if (::fchdir(previous_) != 0) {
        // Nowhere to go back to.
    }
    ::close(previous_);
    previous_ = -1;
}
