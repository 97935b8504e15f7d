// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionCard.h"

#include <QPushButton>

#include "Box.h"
#include "CheckMarkIcon.h"
#include "Colours.h"
#include "Fonts.h"
#include "Label.h"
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
QuestionCard MakeQuestionCard(QWidget& window, const Scale& scale, QPoint origin) {
    const auto place = [&scale, origin](const Box& box) { return scale.Rect(ToRect(box)).translated(origin); };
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
                                QRect(scale.Point({left, L::CountdownTop}) + origin, QSize()), countdownFont, true);
        PaintOnCard(*label);
        label->SetCaption(QString::number(CardCountdownSeconds));
        return label;
    };
    card.tim1 = countdown("tim1", L::tim1Left);
    card.tim2 = countdown("tim2", L::tim2Left);

    card.BitBtn1 = new QPushButton(QString::fromUtf8("ГОТОВО"), &window);
    card.BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    card.BitBtn1->setGeometry(place(L::BitBtn1));
    card.BitBtn1->setFont(Fonts::Sans(scale.Px(L::WindowFont)));
    // The check mark is drawn at the size it is shown, never enlarged.
    const int mark = scale.Px(16);
    card.BitBtn1->setIcon(CheckMarkIcon(mark));
    card.BitBtn1->setIconSize({mark, mark});
    card.BitBtn1->setDefault(true);
    return card;
}

}  // namespace tarvelin
