// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "MainWindow.h"
#include "Ura.h"
#include "UgameEnd.h"
#include "question.h"

namespace tarvelin {

Program::Program(Beeper& beeper, RandomSource& random, const Scale& scale) {
    Forma = std::make_unique<TForma>(activation, random, scale);
    Form1 = std::make_unique<TForm1>(activation, beeper, scale);
    fgend = std::make_unique<Tfgend>(activation, scale);
    Form2 = std::make_unique<TForm2>(activation, scale);

    Forma->Connect(*Form1, *Form2, *fgend);
    fgend->Connect(*Forma->Green, *Forma->Red);
    Form2->Connect(*Form1);
}

Program::~Program() = default;

}  // namespace tarvelin
