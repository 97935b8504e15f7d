// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreButton.h"

#include <QMouseEvent>

#include "Guard.h"

namespace tarvelin {

ScoreButton::ScoreButton(QWidget* parent, const QString& objectName) : QPushButton(QStringLiteral("ОЧКИ"), parent) {
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void ScoreButton::mousePressEvent(QMouseEvent* event) {
    // Taken back at the press, so the host sees the corrected score at once.
    if (event->button() == Qt::RightButton) {
        event->accept();
        if (OnTakeBack) Guarded(OnTakeBack);
        return;
    }
    QPushButton::mousePressEvent(event);
}

}  // namespace tarvelin
