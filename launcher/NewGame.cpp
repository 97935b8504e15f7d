// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewGame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <vector>

#include "FileProblem.h"

namespace tarvelin::launcher {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The path as the file system resolves it: the nearest folder on its way that exists, with links
// resolved, and the names below it that do not exist yet.
QString Resolved(const QString& path) {
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QStringList missing;
    while (!info.exists() && !info.isRoot()) {
        missing.prepend(info.fileName());
        info.setFile(info.absolutePath());
    }
    return QDir::cleanPath(info.canonicalFilePath() + u'/' + missing.join(u'/'));
}

bool Within(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

QString Reason(int error) { return QString::fromStdString(FileProblem(error)); }

// What a copy made, so that a copy that fails leaves nothing behind: only names it made itself
// are removed, newest first.
class MadeHere {
public:
    ~MadeHere() {
        if (kept_) return;
        for (auto it = made_.rbegin(); it != made_.rend(); ++it)
            (it->folder ? ::rmdir(it->name.constData()) : ::unlink(it->name.constData()));
    }
    MadeHere() = default;
    MadeHere(const MadeHere&) = delete;
    MadeHere& operator=(const MadeHere&) = delete;

    // Makes the folder and the folders on its way that are missing; the error number, or 0.
    int Folder(const QString& path) {
        const QFileInfo info(path);
        if (info.isDir()) return 0;
        if (info.exists()) return EEXIST;
        if (const int error = Folder(info.absolutePath())) return error;
        const QByteArray name = QFile::encodeName(path);
        if (::mkdir(name.constData(), 0755) != 0) return errno;
        made_.push_back({name, true});
        return 0;
    }

    // Copies the file's bytes into a new file; the error number, or 0.
    int File(const QString& from, const QString& to) {
        const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
        if (in < 0) return errno;
        const QByteArray name = QFile::encodeName(to);
        // Readable and writable by the teacher, whatever the installed sample's modes.
        const int out = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (out < 0) {
            const int error = errno;
            ::close(in);
            return error;
        }
        made_.push_back({name, false});
        const int error = Pour(in, out);
        ::close(in);
        if (::close(out) != 0 && error == 0) return errno;
        return error;
    }

    // Everything went well: the copy stays.
    void Keep() { kept_ = true; }

private:
    static int Pour(int in, int out) {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return errno;
            if (got == 0) return ::fsync(out) == 0 ? 0 : errno;
            for (ssize_t done = 0; done < got;) {
                const ssize_t wrote = ::write(out, buffer + done, static_cast<std::size_t>(got - done));
                if (wrote < 0 && errno == EINTR) continue;
                if (wrote < 0) return errno;
                done += wrote;
            }
        }
    }

    struct Made {
        QByteArray name;
        bool folder;
    };
    std::vector<Made> made_;
    bool kept_ = false;
};

}  // namespace

QString CopySample(const QString& sample, const QString& target) {
    const QFileInfo info(target);
    if (info.exists() && !info.isDir()) return QStringLiteral("«%1» — это файл, а не папка.").arg(Shown(target));
    if (info.isDir() && !QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QStringLiteral("папка «%1» уже есть и не пуста. Выберите новое имя.").arg(Shown(target));
    // A copy inside the sample would copy itself again and again, and change the sample.
    if (Within(Resolved(target), Resolved(sample)))
        return QStringLiteral("«%1» лежит внутри папки примера «%2». Выберите место вне её.").arg(Shown(target), Shown(sample));

    MadeHere made;
    if (const int error = made.Folder(target))
        return QStringLiteral("не удалось создать папку «%1»: %2.").arg(Shown(target), Reason(error));
    const QDir from(sample);
    QDirIterator it(from.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString copy = QDir(target).filePath(from.relativeFilePath(source));
        int error = made.Folder(QFileInfo(copy).path());
        if (error == 0) error = made.File(source, copy);
        if (error != 0)
            return QStringLiteral("%1 (при копировании «%2»). Скопированное удалено.")
                .arg(Reason(error), Shown(copy));
    }
    made.Keep();
    return {};
}

}  // namespace tarvelin::launcher
