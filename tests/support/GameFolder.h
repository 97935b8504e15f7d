// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary game folder, made the working directory for the test's lifetime unless asked not
// to. It starts as a copy of the sample folder, or empty.
class GameFolder {
public:
    enum class Start { Sample, Empty };
    enum class Enter { Yes, No };
    explicit GameFolder(Start start = Start::Sample, Enter enter = Enter::Yes);
    ~GameFolder();

    QString Path(const QString& relative = QString()) const;
    void Write(const QString& relative, const QByteArray& bytes) const;
    // A file, or a folder with everything in it.
    void Remove(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};
