// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMap>
#include <QString>
#include <QVariant>

#include "SettingsPlace.h"

namespace tarvelin::launcher {

// The launcher's settings between runs: a few values by key, in an INI file of its own. Read once
// when made (by the reader tarvelin-start uses before any Qt, IniText.h), written whole on every
// change. Stands in for QSettings, with the same two calls, but
// opens only a small regular file and writes only a regular file of its own in the settings
// folder (QSettings follows links and blocks on pipes). A file that cannot be used counts as
// absent; Problem() tells why.
class Settings {
public:
    // Where the launcher keeps its settings (SettingsPlace.h).
    static QString UserFile();
    static constexpr qint64 LargestFile = LargestSettingsFile;

    explicit Settings(const QString& file);

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    // Keeps the value and writes the file at once; Problem() tells when that failed.
    void setValue(const QString& key, const QVariant& value);

    QString File() const { return file_; }
    // What kept the file from being read or written, for the teacher, in Russian; "" when nothing.
    QString Problem() const;

private:
    void Load();
    void Save();

    QString file_;
    QMap<QString, QVariant> values_;
    QString readProblem_;
    QString saveProblem_;  // of the last save only
    bool writable_ = true;  // false when something that is no file of ours stands in its place
};

}  // namespace tarvelin::launcher
