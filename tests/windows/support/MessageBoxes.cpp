/*
 * Answers the next message box from a repeating timer, which still fires while the box blocks its
 * caller; call it before the code that raises the box.
 */
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

std::shared_ptr<SeenBox> DismissNextMessageBox() {
    auto seen = std::make_shared<SeenBox>();
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [seen, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Other modal windows are passed over, and polling goes on until a message box appears.
        if (!box) return;
        poll->stop();
        poll->deleteLater();
        seen->seen = true;
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->format = box->textFormat();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen->hadOkButton = ok != nullptr;
        if (ok) ok->click();
        else box->reject();
    });
    poll->start();
    return seen;
}
