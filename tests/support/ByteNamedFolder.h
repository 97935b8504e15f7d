// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A game folder whose path Qt's text cannot carry, inside a temporary folder: a name that is not
// UTF-8 (Windows-1251 «Игра», as archives made on Windows unpack it), or a folder deeper than the
// system's path limit. It holds a copy of the sample's files. Made() is false, with Why(), where
// the file system refuses to make it.
class ByteNamedFolder {
public:
    enum class Kind { Windows1251, Deep };
    explicit ByteNamedFolder(Kind kind);
    ~ByteNamedFolder();
    ByteNamedFolder(const ByteNamedFolder&) = delete;
    ByteNamedFolder& operator=(const ByteNamedFolder&) = delete;

    bool Made() const { return why_.isEmpty(); }
    QString Why() const { return why_; }
    // The absolute path, as the file system's bytes.
    QByteArray Path() const { return path_; }
    // The last part of the path, as the file system's bytes.
    static QByteArray Windows1251Name() { return QByteArrayLiteral("\xC8\xE3\xF0\xE0"); }

    // Makes the folder the working directory, until Leave().
    void Enter();
    void Leave();

private:
    QTemporaryDir temp_;
    QByteArray path_;
    QString why_;
    int previous_ = -1;
};
