// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>


namespace tarvelin {

namespace ErrorReport {

QString WithFullStop(const QString& message) {
    // Compares character codes: "!" (0x21) lies below the full stop (0x2E), so "Stop!" stays as it
    // is, while "Failed" becomes "Failed.".
    if (message.isEmpty() || message.back().unicode() <= u'.') return message;
    return message + u'.';
}

QString ProgramTitle(const QString& programFilePath) {
    // For "/opt/GAME.x86.bin" the name is "GAME.x86.bin", cut to "GAME" and then turned into
    // "Game". The first letter keeps its case.
    QString name = QFileInfo(programFilePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

void Show(const QString& caption, const QString& message) {
    QMessageBox box(QMessageBox::Critical, caption, WithFullStop(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorReport"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);  // messages may carry file names and text from files
    box.exec();
}

void ShowHandlerError(const QString& message) {
    // Qt can tell the program's path only while the application object exists.
    Show(ProgramTitle(QCoreApplication::applicationFilePath()), message);
}

}  // namespace ErrorReport

}  // namespace tarvelin
