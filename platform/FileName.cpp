// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileName.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <QStringDecoder>
#include <cstdlib>
#include <memory>

namespace tarvelin {

QString ReadableFileName(const QByteArray& name) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(name);
    // One malformed sequence rejects the whole UTF-8 reading, and the name is decoded afresh: the
    // bytes CF F0 come out as "Пр".
    if (!utf8.hasError()) return text;
    QStringDecoder windows1251("windows-1251");
    return windows1251.decode(name);
}

QByteArray AbsoluteFileName(const QByteArray& name) {
    QByteArray whole = name;
    if (!name.startsWith('/')) {
        const std::unique_ptr<char, decltype(&std::free)> directory(::getcwd(nullptr, 0), &std::free);
        if (directory) whole = QByteArray(directory.get()) + '/' + name;
    }
    // Resolved as text alone, without following symbolic links: "/a/./b//../c" becomes "/a/c", and
    // a ".." at the root is dropped.
    QList<QByteArray> parts;
    for (const QByteArray& part : whole.split('/')) {
        if (part.isEmpty() || part == ".") continue;
        if (part == "..") {
            if (!parts.isEmpty()) parts.removeLast();
            continue;
        }
        parts << part;
    }
    return '/' + parts.join('/');
}

bool IsFolder(const QByteArray& name) {
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts; a name that cannot be examined
    // does not.
    return ::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QString ReadableFullPath(const std::string& relativePath) {
    const std::unique_ptr<char, decltype(&std::free)> directory(::getcwd(nullptr, 0), &std::free);
    if (!directory) return ReadableFileName(QByteArray::fromStdString(relativePath));
    QByteArray path(directory.get());
    // Only the root directory ends with a slash already.
    if (!path.endsWith('/')) path += '/';
    // Joined as bytes before decoding, so folder and file name are read in the same encoding.
    return ReadableFileName(path + QByteArray::fromStdString(relativePath));
}

}  // namespace tarvelin
