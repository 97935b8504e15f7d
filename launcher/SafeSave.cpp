// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeSave.h"

#include <QDir>

#include "RegularFile.h"

namespace tarvelin::launcher {

namespace {

// No question file is anywhere near this; a larger one is not kept twice.
constexpr qint64 LargestBackup = 256 * 1024 * 1024;

QString Untouched(const QString& problem) { return problem + QStringLiteral(". Прежний файл не тронут."); }

}  // namespace

QString ReplaceFile(const QString& path, const QByteArray& bytes, const QString& backup) {
    // Read before anything is written: the outcome decides whether `path` may be replaced at all,
    // and the bytes become the backup.
    const FileRead old = ReadRegularFile(path, LargestBackup);
    switch (old.outcome) {
    // With no old file there is nothing to keep, so `backup` is not written and whatever lies
    // there stays.
    case FileRead::Outcome::Absent: break;
    case FileRead::Outcome::Read:
        // The copy has to be in place before `path` is replaced; if it fails, the save ends here
        // with `path` not yet written.
        if (const QString problem = ReplaceRegularFile(backup, old.bytes); !problem.isEmpty())
            return Untouched(QStringLiteral("копия прежнего файла не записана: ") + problem);
        break;
    case FileRead::Outcome::NotRegular:
        return Untouched(QStringLiteral("«%1» — не обычный файл (ссылка, папка или устройство), он не будет заменён")
                             .arg(QDir::toNativeSeparators(path)));
    case FileRead::Outcome::TooLarge:
        return Untouched(QStringLiteral("прежний файл «%1» слишком велик для копии").arg(QDir::toNativeSeparators(path)));
    case FileRead::Outcome::Failed:
        return Untouched(QStringLiteral("прежний файл «%1» не читается: %2").arg(QDir::toNativeSeparators(path), old.reason));
    }
    // ReplaceRegularFile reports no error after its rename, so a non-empty answer means the old
    // file still stands, as Untouched says.
    if (const QString problem = ReplaceRegularFile(path, bytes); !problem.isEmpty()) return Untouched(problem);
    return {};
}

}  // namespace tarvelin::launcher
