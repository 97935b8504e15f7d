#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary game folder made the working directory for the test's lifetime. It starts as a copy
// of the sample folder, or empty.
class GameFolder {
public:
    enum class Start { Sample, Empty };
    explicit GameFolder(Start start = Start::Sample);
    ~GameFolder();

    QString Path(const QString& relative = QString()) const;
    void Write(const QString& relative, const QByteArray& bytes) const;
    void Remove(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};
