// SPDX-License-Identifier: GPL-3.0-or-later
// The question card's face: what lies on the question window.
#pragma once
#include "Scale.h"

class QPushButton;
class QWidget;

namespace tarvelin {

class Label;
class RoundRectShape;

// The length of each of the card's two countdowns.
constexpr int CardCountdownSeconds = 30;

// What lies on the question card, from the bottom up.
struct QuestionCard {
    RoundRectShape* Shape = nullptr;
    Label* question = nullptr;
    Label* tim1 = nullptr;
    Label* tim2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

// Makes the card on `window` at the scale: the white card, the question in its face and wrapping,
// the two countdowns at their full length, and the done button "ГОТОВО" with its check mark.
// What the card does — the countdowns' ticks, the button's click and focus, the window's shape —
// is the window's own.
QuestionCard MakeQuestionCard(QWidget& window, const Scale& scale);

}  // namespace tarvelin
