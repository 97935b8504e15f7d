// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1, the question card: see question.h.
#include "question.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "Box.h"
#include "Colours.h"
#include "Fonts.h"
#include "GameTitle.h"
#include "Guard.h"
#include "Label.h"
#include "OkButton.h"
#include "QuestionLayout.h"
#include "RoundRectShape.h"
#include "Beeper.h"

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

TForm1::TForm1(ActiveWindow& activation, Beeper& beeper, const Scale& scale)
    : Form(activation, QStringLiteral("Form1")), beeper_(beeper), scale_(scale) {
    UseNoFrame();
    KeepOutOfTaskbar();
    setWindowTitle(GameTitle());
    setFixedSize(scale_.Size({L::ClientWidth, L::ClientHeight}));
    CentreWhenFirstShown(size());
    // At a large scale its paint takes a few milliseconds, done while the window manager maps it;
    // the X server then draws the picture at the map itself.
    ShowPaintedAtMap();
    PaintColours(*this, ToColour(L::Maroon), ToColour(L::Black));

    CreateControls();
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TForm1::CreateControls() {
    const auto place = [this](const Box& box) { return scale_.Rect(ToRect(box)); };
    Shape = new RoundRectShape(this, QStringLiteral("Shape"), place(L::Shape), scale_.Px(L::ShapeCorner),
                               scale_.Line(1));

    question = new Label(this, QStringLiteral("question"), place(L::question),
                         Fonts::Comic(scale_.Px(L::QuestionFont)), false);
    question->WrapCentred();
    PaintOnCard(*question);

    const QFont countdownFont = Fonts::Sans(scale_.Px(L::CountdownFont));
    const auto countdown = [&](const char* name, int left) {
        auto* label = new Label(this, QString::fromLatin1(name),
                                QRect(scale_.Point({left, L::CountdownTop}), QSize()), countdownFont, true);
        PaintOnCard(*label);
        label->SetCaption(QString::number(CountdownSeconds));
        return label;
    };
    tim1 = countdown("tim1", L::tim1Left);
    tim2 = countdown("tim2", L::tim2Left);

    BitBtn1 = MakeOkButton(this, QStringLiteral("BitBtn1"), QString::fromUtf8("ГОТОВО"), place(L::BitBtn1),
                           Fonts::Sans(scale_.Px(L::WindowFont)), scale_.Px(16));
    // At a large scale its glyphs take longer to draw than the window system takes to put the
    // card up: drawn when the question is set, they are ready by then.
    question->KeepDrawn();
    BitBtn1->setFocusPolicy(Qt::StrongFocus);
    BitBtn1->setFocus();  // takes effect whenever the window becomes active
    connect(BitBtn1, &QAbstractButton::clicked, this, [this] { Guarded([this] { BitBtn1Click(); }); });
}

// The maroon background is the colour key: only the card and what lies on it is seen. A window
// shape does that on any desktop, with or without a compositor.
void TForm1::MakeReady() {
    if (ready_) return;
    ready_ = true;
    setMask(Shape->Area().translated(Shape->pos()));
    question->Screenful();  // loads the question's face, used by nothing before the first card
    // Makes the memory of its kept picture and the threads that draw it, each with the face loaded.
    question->DrawAhead(QuestionText);
    question->SetCaption(QuestionText);
    PrepareShowingAhead({Shape, tim1, tim2, BitBtn1});
}

void TForm1::MakeReadySoon() {
    if (ready_ || readySoon_) return;
    readySoon_ = true;
    // Long enough for the answer to the host's click to be drawn first; far shorter than it takes
    // the host to reach a question.
    constexpr int AfterDrawnMs = 100;
    QTimer::singleShot(AfterDrawnMs, this, [this] { Guarded([this] { MakeReady(); }); });
}

void TForm1::PrepareFirstShowing() { MakeReady(); }

void TForm1::DrawQuestionAhead() {
    if (ready_) question->DrawAhead(QuestionText);
}

qsizetype TForm1::QuestionScreenful() const { return question->Screenful(); }

void TForm1::FormActivate() {
    Countdown = CountdownSeconds;
    question->SetCaption(QuestionText);
    FirstCountdown = true;
    tim1->SetCaption(QString::number(CountdownSeconds));
    tim2->SetCaption(QString::number(CountdownSeconds));
    Timer1.SetEnabled(true);  // a timer already running keeps its phase
    beeper_.Prepare();        // 30 s ahead of the first beep
}

void TForm1::Timer1Timer() {
    --Countdown;
    if (FirstCountdown) {
        tim1->SetCaption(QString::number(Countdown));
        if (Countdown == 0) {
            FirstCountdown = false;
            beeper_.Beep(CountdownEnd::First);
            Countdown = CountdownSeconds;
        }
    } else {
        tim2->SetCaption(QString::number(Countdown));
        if (Countdown == 0) {
            beeper_.Beep(CountdownEnd::Second);
            Timer1.SetEnabled(false);
        }
    }
}

void TForm1::BitBtn1Click() { Dismiss(); }

void TForm1::Dismiss() {
    Timer1.SetEnabled(false);
    Close();
}

void TForm1::closeEvent(QCloseEvent* event) {
    Timer1.SetEnabled(false);
    Form::closeEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && BitBtn1->isVisible() && BitBtn1->isEnabled()) {
        BitBtn1->click();
        return;
    }
    Form::keyPressEvent(event);
}

}  // namespace tarvelin
