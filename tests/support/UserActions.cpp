// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserActions.h"

#include <QCoreApplication>
#include <QEvent>

#include "Form.h"

// Drains the pending events first, then sends the form a WindowActivate directly, bypassing the
// queue.
void PlatformActivates(tarvelin::Form& form) {
    QCoreApplication::processEvents();
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &event);
}
