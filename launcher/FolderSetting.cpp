// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSetting.h"

#include <QFile>

namespace tarvelin::launcher {

// Text is used only if encoding it again yields the same bytes; otherwise the stored QByteArray
// type tells FolderFromSetting to return them unencoded.
QVariant FolderSettingValue(const QByteArray& folder) {
    const QString text = QFile::decodeName(folder);
    if (QFile::encodeName(text) == folder) return text;
    return folder;
}

QByteArray FolderFromSetting(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray) return value.toByteArray();
    return QFile::encodeName(value.toString());
}

}  // namespace tarvelin::launcher
