// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoppedClocks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include "Timer.h"

StoppedClocks::StoppedClocks() { QCoreApplication::instance()->installEventFilter(this); }

StoppedClocks::~StoppedClocks() { QCoreApplication::instance()->removeEventFilter(this); }

bool StoppedClocks::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::Timer) return false;
    // A window's clock is the Qt timer inside its Timer.
    return qobject_cast<QTimer*>(object) && qobject_cast<tarvelin::Timer*>(object->parent());
}
