// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "IniText.h"
#include "RegularFile.h"
#include "SettingsPlace.h"

namespace tarvelin::launcher {

namespace {

// The INI text is written by QSettings, on a private copy: its quoting and escaping stay Qt's, and
// files written by earlier versions keep working.
const QString CopyName = QStringLiteral("settings.ini");

// Read without Qt's help (IniText.h), as tarvelin-start reads the same file before any Qt is
// loaded; what QSettings writes reads back alike.
QMap<QString, QVariant> ValuesOf(const QByteArray& bytes) {
    QMap<QString, QVariant> values;
    for (const auto& [key, value] : ParseIni(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
        QVariant read;
        switch (value.kind) {
        case IniValue::Kind::Text: read = QString::fromStdString(value.text); break;
        case IniValue::Kind::Bytes: read = QByteArray::fromStdString(value.text); break;
        case IniValue::Kind::List: {
            QStringList items;
            for (const std::string& item : value.items) items << QString::fromStdString(item);
            read = items;
            break;
        }
        // Skipping the key leaves it out of the map, so value() answers with its fallback, and the
        // next Save(), which writes only what the map holds, drops it from the file.
        case IniValue::Kind::QtType:
        case IniValue::Kind::Invalid: continue;  // none of ours
        }
        values.insert(QString::fromStdString(key), read);
    }
    return values;
}

// Gets the text by letting QSettings write a file in a temporary folder and reading that back; the
// folder goes when `dir` does, on every return. Nothing comes back when the folder cannot be made,
// QSettings reports an error or the copy cannot be opened.
std::optional<QByteArray> FormatIni(const QMap<QString, QVariant>& values) {
    QTemporaryDir dir;
    if (!dir.isValid()) return std::nullopt;
    {
        QSettings ini(dir.filePath(CopyName), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it) ini.setValue(it.key(), it.value());
        // QSettings holds changes back until it syncs: without this call status() would be asked
        // before anything was written, and a failed write would pass unnoticed.
        ini.sync();
        if (ini.status() != QSettings::NoError) return std::nullopt;
    }
    QFile copy(dir.filePath(CopyName));
    if (!copy.open(QIODevice::ReadOnly)) return std::nullopt;
    return copy.readAll();
}

QString Shown(const QString& file) { return QDir::toNativeSeparators(file); }

}  // namespace

QString Settings::UserFile() { return QFile::decodeName(QByteArray::fromStdString(UserSettingsFile())); }

Settings::Settings(const QString& file) : file_(file) { Load(); }

QVariant Settings::value(const QString& key, const QVariant& fallback) const { return values_.value(key, fallback); }

// The map changes before the file is written, so value() gives the new value even when saving
// fails or is switched off.
void Settings::setValue(const QString& key, const QVariant& value) {
    values_.insert(key, value);
    Save();
}

// The space goes in only between two messages; with one or both empty, plain joining gives the
// other one or "".
QString Settings::Problem() const {
    return readProblem_.isEmpty() || saveProblem_.isEmpty() ? readProblem_ + saveProblem_
                                                            : readProblem_ + u' ' + saveProblem_;
}

// Runs once, from the constructor. Every outcome but Read leaves the map empty, so each value()
// then gives its fallback.
void Settings::Load() {
    const FileRead read = ReadRegularFile(file_, LargestFile);
    switch (read.outcome) {
    case FileRead::Outcome::Read: values_ = ValuesOf(read.bytes); return;
    // No file is no problem to report: readProblem_ stays empty and saving stays on.
    case FileRead::Outcome::Absent: return;
    case FileRead::Outcome::NotRegular:
        readProblem_ = QStringLiteral("Файл настроек %1 — не обычный файл (канал, устройство, папка или ссылка): он не "
                                  "прочитан и не будет перезаписан, настройки не сохраняются.")
                       .arg(Shown(file_));
        // Nothing sets this back to true: for the rest of this object's life Save() returns at
        // once and values live in memory only.
        writable_ = false;
        return;
    // writable_ stays true here, so the next setValue() replaces the file with just the values set
    // since the start.
    case FileRead::Outcome::TooLarge:
        readProblem_ = QStringLiteral("Файл настроек %1 слишком большой (%2 байт, а настройки занимают меньше %3): он "
                                  "не прочитан и будет заменён при сохранении.")
                       .arg(Shown(file_))
                       .arg(read.size)
                       .arg(LargestFile);
        return;
    case FileRead::Outcome::Failed:
        readProblem_ = QStringLiteral("Файл настроек %1 не прочитан: %2.").arg(Shown(file_), read.reason);
        return;
    }
}

void Settings::Save() {
    if (!writable_) return;
    // The whole text is ready before the real file is touched; when it cannot be made, the file
    // stays as it was.
    const std::optional<QByteArray> text = FormatIni(values_);
    const QString failure = text ? ReplaceRegularFile(file_, *text)
                                 : QStringLiteral("нет места для временного файла в %1").arg(Shown(QDir::tempPath()));
    // A save that works clears the message of an earlier failed one, while readProblem_ stays.
    saveProblem_ = failure.isEmpty() ? QString() : QStringLiteral("Настройки не сохранены: %1.").arg(failure);
}

}  // namespace tarvelin::launcher
