#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A game folder for a test: a copy of the sample game in a temporary folder, changed file by
// file. The working directory stays where it is.
class CraftedFolder {
public:
    CraftedFolder();

    QString Path(const QString& relative = QString()) const;
    void Write(const QString& relative, const QByteArray& bytes) const;
    void Remove(const QString& relative) const;
    void WritePicture(const QString& relative, const QImage& picture) const;

    // The sample's question file split into its 31 lines (Windows-1251 bytes, no breaks), and
    // written back from lines with CR LF breaks.
    static QList<QByteArray> SampleLines();
    void WriteLines(const QList<QByteArray>& lines) const;

private:
    QTemporaryDir dir_;
};

// Text in Windows-1251, as the sample's question file holds it.
QByteArray Cp1251(const QString& text);
