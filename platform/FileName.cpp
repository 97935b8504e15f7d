// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileName.h"

#include <unistd.h>

#include <QStringDecoder>
#include <cstdlib>
#include <memory>

namespace tarvelin {

QString ReadableFileName(const QByteArray& name) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(name);
    if (!utf8.hasError()) return text;
    QStringDecoder windows1251("windows-1251");
    return windows1251.decode(name);
}

QString ReadableFullPath(const std::string& relativePath) {
    const std::unique_ptr<char, decltype(&std::free)> directory(::getcwd(nullptr, 0), &std::free);
    if (!directory) return ReadableFileName(QByteArray::fromStdString(relativePath));
    QByteArray path(directory.get());
    if (!path.endsWith('/')) path += '/';
    return ReadableFileName(path + QByteArray::fromStdString(relativePath));
}

}  // namespace tarvelin
