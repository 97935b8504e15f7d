// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "MainWindow.h"
#include "Ura.h"
#include "UgameEnd.h"
#include "question.h"

namespace tarvelin {

Program::Program(Beeper& beeper, RandomSource& random, const Scale& scale, Framing framing) {
    Forma = std::make_unique<TForma>(activation, random, scale);
    Form1 = std::make_unique<TForm1>(activation, beeper, scale);
    fgend = std::make_unique<Tfgend>(activation, scale);
    Form2 = std::make_unique<TForm2>(activation, scale);

    Forma->Connect(*Form1, *Form2, *fgend);
    fgend->Connect(*Forma->Green, *Forma->Red);
    Form2->Connect(*Form1);
    // The prize question, shown without modality, is not lost behind the board when the host
    // clicks it.
    Form1->StayInFrontOf(*Forma);

    if (framing == Framing::FullScreen) {
        Forma->StartFullScreen();
        // The card and the game-over window stand in the middle of the main window's layout, the
        // banner over the same part of it as in the framed window.
        Form1->CentreOnWholeScreen();
        fgend->CentreOnWholeScreen();
        Form2->PlaceOverMainLayout(Forma->FullScreenLayoutOrigin());
    }
}

Program::~Program() = default;

}  // namespace tarvelin
