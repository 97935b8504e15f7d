// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePreview.h"

#include <QPushButton>

#include "Box.h"
#include "Fonts.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainLayout.h"
#include "QuestionCard.h"
#include "QuestionLines.h"
#include "QuestionGlyphs.h"
#include "QuestionLayout.h"

namespace tarvelin::launcher {

namespace {

namespace Q = QuestionLayout;
namespace M = MainLayout;

}  // namespace

CardPreview::CardPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cardPreview"));
    setFixedSize(Q::Shape.width, Q::Shape.height);
    // The question window's maroon border is never seen: the card starts at the preview's corner.
    const QuestionCard card = MakeQuestionCard(*this, Scale(), -QPoint(Q::Shape.left, Q::Shape.top));
    question_ = card.question;
    // Shown as the game shows it, but it closes no card here.
    card.BitBtn1->setAttribute(Qt::WA_TransparentForMouseEvents);
    card.BitBtn1->setFocusPolicy(Qt::NoFocus);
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
