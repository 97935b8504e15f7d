#include "StoppedClocks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

StoppedClocks::StoppedClocks() { QCoreApplication::instance()->installEventFilter(this); }

StoppedClocks::~StoppedClocks() { QCoreApplication::instance()->removeEventFilter(this); }

bool StoppedClocks::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::Timer) return false;
    // Only the windows' clocks run a precise one-second QTimer.
    const auto* timer = qobject_cast<QTimer*>(object);
    return timer && timer->timerType() == Qt::PreciseTimer && timer->interval() == 1000;
}
