// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePreview.h"

#include <QPushButton>

#include "Box.h"
#include "Colours.h"
#include "Fonts.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainLayout.h"
#include "OkButton.h"
#include "QuestionLines.h"
#include "QuestionGlyphs.h"
#include "QuestionLayout.h"
#include "RoundRectShape.h"

namespace tarvelin::launcher {

namespace {

namespace Q = QuestionLayout;
namespace M = MainLayout;

// The card's places are given within the question window, whose maroon border is never seen.
QRect OnCard(const Box& box) { return ToRect(box).translated(-Q::Shape.left, -Q::Shape.top); }

void PaintOnCard(QWidget& label) {
    PaintColours(label, ToColour(Q::White), ToColour(Q::Black));
    label.setAutoFillBackground(false);
}

}  // namespace

CardPreview::CardPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cardPreview"));
    setFixedSize(Q::Shape.width, Q::Shape.height);
    // Made from the question window's layout, from the bottom up, at the real size (factor 1).
    new RoundRectShape(this, QStringLiteral("Shape"), QRect(0, 0, Q::Shape.width, Q::Shape.height), Q::ShapeCorner);
    question_ = new Label(this, QStringLiteral("question"), OnCard(Q::question), Fonts::Comic(Q::QuestionFont), false);
    question_->WrapCentred();
    PaintOnCard(*question_);
    const QFont countdown = Fonts::Sans(Q::CountdownFont);
    for (const int left : {Q::tim1Left, Q::tim2Left}) {
        auto* seconds = new Label(this, QString(), OnCard({left, Q::CountdownTop, 0, 0}), countdown, true);
        PaintOnCard(*seconds);
        seconds->SetCaption(QStringLiteral("30"));
    }
    // Shown as the game shows it, but it closes no card here.
    QPushButton* done = MakeOkButton(this, QStringLiteral("BitBtn1"), QString::fromUtf8("ГОТОВО"), OnCard(Q::BitBtn1),
                                     Fonts::Sans(Q::WindowFont), 16);
    done->setAttribute(Qt::WA_TransparentForMouseEvents);
    done->setFocusPolicy(Qt::NoFocus);
}

void CardPreview::ShowQuestion(const QString& question) { question_->SetCaption(question); }

QString CardPreview::Shown() const { return question_->Caption(); }

TitlePreview::TitlePreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("titlePreview"));
    const int left = M::ThemeTitle(1).left;
    const Box last = M::QuestionButton(1, LevelCount);
    setFixedSize(last.left + last.width - left, M::QuestionSize);
    setAutoFillBackground(true);
    title_ = new Label(this, QStringLiteral("title"), QRect(0, 0, M::ThemeTitle(1).width, M::ThemeTitle(1).height),
                       Fonts::Sans(M::TitleFont), true);
    const QFont face = Fonts::Sans(M::WindowFont);
    for (int level = 1; level <= LevelCount; ++level) {
        const Box box = M::QuestionButton(1, level);
        auto* button = new ImageButton(this, QString(), QRect(box.left - left, 0, box.width, box.height));
        button->SetPicture(QuestionGlyph(level, face));
    }
    // The title lies under the buttons, as in the game, where it is made before them.
    title_->lower();
}

void TitlePreview::ShowTitle(const QString& title) { title_->SetCaption(title); }

}  // namespace tarvelin::launcher
