// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPushButton>
#include <functional>

namespace tarvelin {

// A team's ОЧКИ button. It answers the mouse only: it never takes the keyboard focus, so an Enter
// or Space meant for something else (the question card just closed) can never give a point. A
// press with the right button takes a point back.
class ScoreButton : public QPushButton {
    Q_OBJECT
public:
    ScoreButton(QWidget* parent, const QString& objectName);

    // Runs, through the handler guard, at a press of the right button.
    std::function<void()> OnTakeBack;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tarvelin
