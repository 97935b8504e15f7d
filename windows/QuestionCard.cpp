// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionCard.h"

#include "Box.h"
#include "Colours.h"
#include "Fonts.h"
#include "Label.h"
#include "OkButton.h"
#include "QuestionLayout.h"
#include "RoundRectShape.h"

namespace tarvelin {

namespace {

namespace L = QuestionLayout;

// Black text on the white card. The card itself is the labels' white ground: a ground of their
// own would cover the card's outline where a label reaches into its lower curves (tim2 does).
void PaintOnCard(QWidget& label) {
    PaintColours(label, ToColour(L::White), ToColour(L::Black));
    label.setAutoFillBackground(false);
}

}  // namespace

// Created in stacking order from the bottom up: the card lies under the labels and the button.
QuestionCard MakeQuestionCard(QWidget& window, const Scale& scale) {
    const auto place = [&scale](const Box& box) { return scale.Rect(ToRect(box)); };
    QuestionCard card;
    card.Shape = new RoundRectShape(&window, QStringLiteral("Shape"), place(L::Shape), scale.Px(L::ShapeCorner),
                                    scale.Line(1));

    card.question = new Label(&window, QStringLiteral("question"), place(L::question),
                              Fonts::Comic(scale.Px(L::QuestionFont)), false);
    card.question->WrapCentred();
    PaintOnCard(*card.question);

    const QFont countdownFont = Fonts::Sans(scale.Px(L::CountdownFont));
    const auto countdown = [&](const char* name, int left) {
        auto* label = new Label(&window, QString::fromLatin1(name),
                                QRect(scale.Point({left, L::CountdownTop}), QSize()), countdownFont, true);
        PaintOnCard(*label);
        label->SetCaption(QString::number(CardCountdownSeconds));
        return label;
    };
    card.tim1 = countdown("tim1", L::tim1Left);
    card.tim2 = countdown("tim2", L::tim2Left);

    card.BitBtn1 = MakeOkButton(&window, QStringLiteral("BitBtn1"), QString::fromUtf8("ГОТОВО"), place(L::BitBtn1),
                                Fonts::Sans(scale.Px(L::WindowFont)), scale.Px(16));
    return card;
}

}  // namespace tarvelin
