#include "Ura.h"

#include "Colours.h"
#include "Fonts.h"
#include "Label.h"
#include "Program.h"
#include "question.h"

namespace tarvelin {

TForm2::TForm2(Program& program) : Form(program.activation, QStringLiteral("Form2")), program_(program) {
    UseNoFrame();
    setFixedSize(616, 115);
    PlaceAt({330, 280});
    setFont(Fonts::Sans(11));
    PaintColours(*this, QColor(255, 0, 255), Qt::black);

    Label1 = new Label(this, QStringLiteral("Label1"), QRect(96, 40, 419, 37), Fonts::Sans(33), true);
    Label1->SetCaption(QStringLiteral("УРА! ПРИЗОВОЙ ВОПРОС!"));

    Timer1.OnTimer = [this] { Timer1Timer(); };
}

// Clicking into another window and back re-enables a running timer, which keeps its phase: the
// announcement is neither restarted nor lengthened.
void TForm2::FormActivate() { Timer1.SetEnabled(true); }

void TForm2::Timer1Timer() {
    SetTag(Tag() + 1);
    if (Tag() != AnnouncementTicks) return;
    Timer1.SetEnabled(false);
    program_.Form1->Show();
    Close();
}

}  // namespace tarvelin
