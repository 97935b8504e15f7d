// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

// Once the modal dialog with the given object name is up (inside its own event loop), hands it to
// `act`, which answers it. Returns a flag that tells whether it was seen.
inline std::shared_ptr<bool> WhenDialogShows(const QString& objectName, std::function<void(QDialog*)> act) {
    auto seen = std::make_shared<bool>(false);
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, seen, objectName, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != objectName) return;
        *seen = true;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
    return seen;
}
