// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tarvelin::launcher {

namespace {

QString Reason(int error) {
    switch (error) {
    case ENOSPC: return QStringLiteral("на диске нет места");
    case EDQUOT: return QStringLiteral("исчерпана квота на диске");
    case EROFS: return QStringLiteral("диск или папка открыты только для чтения");
    case EACCES:
    case EPERM: return QStringLiteral("нет прав на запись в эту папку");
    case ENOENT: return QStringLiteral("папки нет");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

// A file descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now, which is where a write that the disk could not take may still fail.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// A temporary file beside the target, removed again unless it was renamed into place.
class TemporaryBeside {
public:
    explicit TemporaryBeside(const QString& target)
        : name_(QFile::encodeName(QFileInfo(target).dir().filePath(
                    QStringLiteral(".%1.XXXXXX").arg(QFileInfo(target).fileName())))) {}
    ~TemporaryBeside() {
        if (made_ && !placed_) ::unlink(name_.constData());
    }
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;

    // Writes the whole of `bytes` and flushes them to the disk; errno on failure, 0 when done.
    int Write(const QByteArray& bytes, mode_t mode) {
        const int fd = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd < 0) return errno;
        made_ = true;
        Descriptor file(fd);
        if (::fchmod(fd, mode) != 0) return errno;
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t wrote = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote < 0) return errno;
            done += wrote;
        }
        if (::fsync(fd) != 0) return errno;
        if (file.Close() != 0) return errno;
        return 0;
    }
    int RenameTo(const QString& target) {
        if (::rename(name_.constData(), QFile::encodeName(target).constData()) != 0) return errno;
        placed_ = true;
        return 0;
    }

private:
    QByteArray name_;
    bool made_ = false;
    bool placed_ = false;
};

// The mode of the file being replaced, or what a new file gets under the process's umask.
mode_t ModeFor(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const QString& path) {
    const Descriptor folder(::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) ::fsync(folder.Get());
}

QString Failed(const QString& what, int error) {
    return QStringLiteral("%1: %2. Прежний файл не тронут.").arg(what, Reason(error));
}

}  // namespace

QString ReplaceFile(const QString& path, const QByteArray& bytes, const QString& backup) {
    const QString name = QDir::toNativeSeparators(path);
    TemporaryBeside fresh(path);
    if (const int error = fresh.Write(bytes, ModeFor(path)))
        return Failed(QStringLiteral("не удалось записать «%1»").arg(name), error);

    const QFileInfo old(path);
    if (!backup.isEmpty() && old.exists()) {
        QFile oldFile(path);
        if (!oldFile.open(QIODevice::ReadOnly))
            return Failed(QStringLiteral("не удалось прочитать прежний «%1» для копии").arg(name), EACCES);
        const QByteArray oldBytes = oldFile.readAll();
        TemporaryBeside copy(backup);
        if (const int error = copy.Write(oldBytes, ModeFor(path)))
            return Failed(QStringLiteral("не удалось записать копию «%1»").arg(QDir::toNativeSeparators(backup)), error);
        if (const int error = copy.RenameTo(backup))
            return Failed(QStringLiteral("не удалось записать копию «%1»").arg(QDir::toNativeSeparators(backup)), error);
    }
    if (const int error = fresh.RenameTo(path))
        return Failed(QStringLiteral("не удалось заменить «%1»").arg(name), error);
    SyncFolder(path);
    return {};
}

}  // namespace tarvelin::launcher
