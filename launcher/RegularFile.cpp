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
    FileRead result;
    // Not blocking: a pipe opens at once and is then refused as not regular.
    const Descriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) return result;
        result.outcome = errno == ELOOP ? FileRead::Outcome::NotRegular : FileRead::Outcome::Failed;
        result.reason = Reason(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.outcome = FileRead::Outcome::Failed;
        result.reason = Reason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.outcome = FileRead::Outcome::NotRegular;
        return result;
    }
    // One byte more than allowed tells a file that grew since it was measured.
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(info.st_size, limit) + 1), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.Get(), bytes.data() + got, static_cast<std::size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.outcome = FileRead::Outcome::Failed;
            result.reason = Reason(errno);
            return result;
        }
        if (n == 0) break;
        got += n;
    }
    if (info.st_size > limit || got > limit) {
        result.outcome = FileRead::Outcome::TooLarge;
        result.size = std::max<qint64>(info.st_size, got);
        return result;
    }
    bytes.truncate(got);
    result.outcome = FileRead::Outcome::Read;
    result.bytes = bytes;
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
