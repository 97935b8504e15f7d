// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace {

// Reads what the box shows, then presses OK.
SeenBox Dismiss(QMessageBox* box) {
    SeenBox seen;
    seen.seen = true;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.format = box->textFormat();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    seen.hadOkButton = ok != nullptr;
    // Either branch ends the box, so the nested loop showing it can return even when it has no OK
    // button.
    if (ok) ok->click();
    else box->reject();
    return seen;
}

}  // namespace

std::shared_ptr<SeenBox> DismissNextMessageBox() {
    auto seen = std::make_shared<SeenBox>();
    // Owned by the application, since the caller gets only the record; it polls until one box has
    // been handled.
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [seen, poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Stopped before the click, whose handlers may run further events and bring up another box
        // that this one-shot must not take. Deletion is deferred because the timer's own signal is
        // still being delivered.
        poll->stop();
        poll->deleteLater();
        *seen = Dismiss(box);
    });
    poll->start();
    return seen;
}

BoxRecorder::BoxRecorder() {
    poll_.setInterval(5);
    // Capturing this is sound because the timer is a member, so the connection ends with the
    // recorder.
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) boxes_.push_back(Dismiss(box));
    });
    poll_.start();
}

QStringList BoxRecorder::Texts() const {
    QStringList texts;
    for (const SeenBox& box : boxes_) texts << box.text;
    return texts;
}
