// SPDX-License-Identifier: GPL-3.0-or-later
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <string_view>

#include "Descriptor.h"
#include "FileProblem.h"

namespace tarvelin::launcher {

namespace {

QString Reason(int error) { return QString::fromStdString(FileProblem(error)); }

// The mode of the file being replaced, or what a new file gets under the process's umask: a
// temporary file starts readable by its owner only.
mode_t ModeFor(const struct stat* existing) {
    if (existing) return existing->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileRead ReadRegularFile(const QString& path, qint64 limit) {
    const SmallFile read = ReadSmallFile(QFile::encodeName(path).toStdString(), limit);
    FileRead result;
    result.outcome = read.outcome;
    result.bytes = QByteArray::fromStdString(read.bytes);
    result.size = read.size;
    if (read.outcome == FileRead::Outcome::Failed || read.outcome == FileRead::Outcome::NotRegular)
        result.reason = read.error ? Reason(read.error) : QString();
    return result;
}

QString ReplaceRegularFile(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("не удалось создать папку «%1»").arg(folder);
    const QByteArray name = QFile::encodeName(info.absoluteFilePath());
    struct stat existing {};
    const bool exists = ::lstat(name.constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return QStringLiteral("«%1» — не обычный файл, он не будет заменён").arg(path);
    // A fresh name of our own beside it: O_EXCL creates it anew and never follows a link.
    QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral("-XXXXXX"));
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) return QStringLiteral("не удалось записать в папку «%1»: %2").arg(folder, Reason(errno));
    int error = ::fchmod(fd.Get(), ModeFor(exists ? &existing : nullptr)) == 0 ? 0 : errno;
    if (error == 0) error = WriteAll(fd.Get(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (error == 0 && ::fsync(fd.Get()) != 0) error = errno;
    const int closing = fd.Close();
    if (error == 0) error = closing;
    if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return QStringLiteral("не удалось записать «%1»: %2").arg(path, Reason(error));
    }
    // The rename itself reaches the disk with the folder.
    const Descriptor directory(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) ::fsync(directory.Get());
    return {};
}

}  // namespace tarvelin::launcher
