// SPDX-License-Identifier: GPL-3.0-or-later
#include "CraftedFolder.h"

#include <QFile>
#include <QStringEncoder>
#include <stdexcept>

// Lets a test fetch the sample's question file as bare lines, alter some and write them back as a
// whole file; a failed read or picture save throws, which ends the test there.
void CraftedFolder::WritePicture(const QString& relative, const QImage& picture) const {
    if (!picture.save(Path(relative), "BMP")) throw std::runtime_error("cannot write a test picture");
}

QList<QByteArray> CraftedFolder::SampleLines() {
    QFile file(QStringLiteral(TARVELIN_SAMPLE_DIR "/que/vopros.txt"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no sample question file");
    QList<QByteArray> lines = file.readAll().split('\n');
    // A closing break leaves an empty last piece: "a\r\nb\r\n" splits into "a\r", "b\r" and "",
    // and the last is no line.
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
