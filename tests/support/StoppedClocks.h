// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

// While it lives, the windows' one-second clocks never tick on their own: the caller delivers
// every tick (Timer::Fire), so that a long run does not depend on how fast the machine is.
class StoppedClocks : public QObject {
public:
    StoppedClocks();
    ~StoppedClocks() override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
