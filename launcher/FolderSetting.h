// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QVariant>

namespace tarvelin::launcher {

// The game folder (the file system's bytes) as the settings keep it: as text where its name is
// UTF-8, so that the settings file stays readable, else as the bytes themselves, which text would
// not give back.
QVariant FolderSettingValue(const QByteArray& folder);
QByteArray FolderFromSetting(const QVariant& value);

}  // namespace tarvelin::launcher
