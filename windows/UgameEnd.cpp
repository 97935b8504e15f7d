// SPDX-License-Identifier: GPL-3.0-or-later
// Tfgend, the game-over window: see UgameEnd.h.
#include "UgameEnd.h"

#include "Colours.h"
#include "Fonts.h"
#include "GameTitle.h"
#include "GameEndResult.h"
#include "Label.h"
#include "UgameEndLayout.h"

namespace tarvelin {

namespace {
namespace L = UgameEndLayout;
const QString Heading = QStringLiteral("ИГРА ОКОНЧЕНА");
}  // namespace

Tfgend::Tfgend(ActiveWindow& activation, const Scale& scale)
    : Form(activation, QStringLiteral("fgend")), opacity_(*this, WindowOpacity::Opaque) {
    UseNoFrame();
    KeepOutOfTaskbar();
    setWindowTitle(GameTitle());
    // The game's last word is not buried by the end of a question shown under it.
    KeepInFrontWhileShown();
    setFixedSize(scale.Size({L::ClientWidth, L::ClientHeight}));
    CentreWhenFirstShown(size());
    setFont(Fonts::Sans(scale.Px(L::WindowFont)));
    PaintColours(*this, ButtonFace(*this));

    Label1 = new Label(this, QStringLiteral("Label1"), scale.Rect(ToRect(L::Label1)),
                       Fonts::Sans(scale.Px(L::CaptionFont)), false);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->SetCaption(Heading);

    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void Tfgend::Connect(const Label& green, const Label& red) {
    green_ = &green;
    red_ = &red;
}

void Tfgend::FormActivate() {
    EndTick = 0;
    Label1->SetCaption(Heading);
    const QString greenText = green_->Caption();
    const QString redText = red_->Caption();
    // A text that is no number stops the activation here: the timer is not switched on.
    const std::uint32_t green = GameEndResult::ReadScore(greenText);
    const std::uint32_t red = GameEndResult::ReadScore(redText);
    GreenFinal = green;
    RedFinal = red;
    Timer1.SetEnabled(true);
}

void Tfgend::Timer1Timer() {
    ++EndTick;
    switch (EndTick) {
    case 4:
    case 10:
        opacity_.FadeOut();
        break;
    case 5:
        ShowResult();  // set while faded out: first seen at the fade-in
        break;
    case 7:
        opacity_.FadeIn();
        break;
    case 12:
        Timer1.SetEnabled(false);
        Close();
        break;
    default:
        break;
    }
}

void Tfgend::ShowResult() { Label1->SetCaption(GameEndResult::ResultText(GreenFinal, RedFinal)); }

}  // namespace tarvelin
