// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

#include "Tagged.h"

namespace tarvelin {

// A window's one-second timer. Switching on a timer that is already on changes nothing (its
// period is not restarted); a tick runs OnTimer through the handler guard.
class Timer : public QObject, public Tagged {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    std::function<void()> OnTimer;

    bool Enabled() const { return timer_.isActive(); }
    void SetEnabled(bool on);
    int Interval() const { return timer_.interval(); }

    // Delivers one tick by the path the real timer uses; tests call it to drive time.
    void Fire();

private:
    QTimer timer_;
};

}  // namespace tarvelin
