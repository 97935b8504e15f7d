// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewGame.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace tarvelin::launcher {

QString CopySample(const QString& sample, const QString& target) {
    const QFileInfo info(target);
    if (info.exists() && !info.isDir()) return QStringLiteral("«%1» — это файл, а не папка.").arg(target);
    if (info.isDir() && !QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        return QStringLiteral("папка «%1» уже есть и не пуста. Выберите новое имя.").arg(target);
    if (!QDir().mkpath(target)) return QStringLiteral("не удалось создать папку «%1».").arg(target);
    const QDir from(sample);
    QDirIterator it(from.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString copy = QDir(target).filePath(from.relativeFilePath(source));
        if (!QDir().mkpath(QFileInfo(copy).path()) || !QFile::copy(source, copy))
            return QStringLiteral("не удалось скопировать «%1» в «%2».").arg(source, copy);
        // An installed sample is read-only; the teacher's copy is theirs to edit.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return {};
}

}  // namespace tarvelin::launcher
