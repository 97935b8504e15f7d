#include "CraftedFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <stdexcept>

CraftedFolder::CraftedFolder() {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    const QDir sample(QStringLiteral(TARVELIN_SAMPLE_DIR));
    QDirIterator it(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = dir_.filePath(sample.relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).path());
        if (!QFile::copy(from, to)) throw std::runtime_error("cannot copy the sample folder");
    }
}

QString CraftedFolder::Path(const QString& relative) const {
    return relative.isEmpty() ? dir_.path() : dir_.filePath(relative);
}

void CraftedFolder::Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
}

void CraftedFolder::Remove(const QString& relative) const {
    const QString path = Path(relative);
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void CraftedFolder::WritePicture(const QString& relative, const QImage& picture) const {
    if (!picture.save(Path(relative), "BMP")) throw std::runtime_error("cannot write a test picture");
}

QList<QByteArray> CraftedFolder::SampleLines() {
    QFile file(QStringLiteral(TARVELIN_SAMPLE_DIR "/que/vopros.txt"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no sample question file");
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

void CraftedFolder::WriteLines(const QList<QByteArray>& lines) const {
    QByteArray bytes;
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    Write(QStringLiteral("que/vopros.txt"), bytes);
}

QByteArray Cp1251(const QString& text) {
    QStringEncoder encoder("windows-1251");
    return encoder(text);
}
