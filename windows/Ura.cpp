// SPDX-License-Identifier: GPL-3.0-or-later
// TForm2, the prize banner: see Ura.h.
#include "Ura.h"

#include "Colours.h"
#include "Fonts.h"
#include "GameTitle.h"
#include "Label.h"
#include "UraLayout.h"
#include "question.h"

namespace tarvelin {

namespace L = UraLayout;

TForm2::TForm2(ActiveWindow& activation, const Scale& scale) : Form(activation, QStringLiteral("Form2")), scale_(scale) {
    UseNoFrame();
    KeepOutOfTaskbar();
    setWindowTitle(GameTitle());
    setFixedSize(scale.Size({L::ClientWidth, L::ClientHeight}));
    // Its fixed place on the screen scales with the main window, so it stays over the same part of it.
    PlaceAt(scale.Point({L::Left, L::Top}));
    setFont(Fonts::Sans(scale.Px(L::WindowFont)));
    PaintColours(*this, ToColour(L::Fuchsia), ToColour(L::Black));

    Label1 = new Label(this, QStringLiteral("Label1"), scale.Rect(ToRect(L::Label1)),
                       Fonts::Sans(scale.Px(L::CaptionFont)), true);
    Label1->SetCaption(QStringLiteral("УРА! ПРИЗОВОЙ ВОПРОС!"));

    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TForm2::Connect(TForm1& question) { question_ = &question; }

void TForm2::PlaceOverMainLayout(QPoint layoutOrigin) {
    PlaceAt(layoutOrigin + scale_.Point({L::OverMainLeft, L::OverMainTop}));
}

// Clicking into another window and back re-enables a running timer, which keeps its phase: the
// announcement is neither restarted nor lengthened.
void TForm2::FormActivate() { Timer1.SetEnabled(true); }

void TForm2::Timer1Timer() {
    SetTag(Tag() + 1);
    if (Tag() != AnnouncementTicks) return;
    Timer1.SetEnabled(false);
    question_->Show();
    Close();
}

}  // namespace tarvelin
