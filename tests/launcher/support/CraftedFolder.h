// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include "GameFolder.h"

// A game folder for a launcher test: a copy of the sample game, changed file by file, while the
// working directory stays where it is (the launcher checks folders from anywhere).
class CraftedFolder : public GameFolder {
public:
    CraftedFolder() : GameFolder(Start::Sample, Enter::No) {}

    void WritePicture(const QString& relative, const QImage& picture) const;

    // The sample's question file split into its 31 lines (Windows-1251 bytes, no breaks), and
    // written back from lines with CR LF breaks.
    static QList<QByteArray> SampleLines();
    void WriteLines(const QList<QByteArray>& lines) const;
};

// Text in Windows-1251, as the sample's question file holds it.
QByteArray Cp1251(const QString& text);
