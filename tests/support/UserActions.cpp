#include "UserActions.h"

#include <QCoreApplication>
#include <QEvent>

#include "Form.h"

void PlatformActivates(Form& form) {
    QCoreApplication::processEvents();
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &event);
}
