#include "Program.h"

#include "MainWindow.h"
#include "Ura.h"
#include "UgameEnd.h"
#include "question.h"

namespace tarvelin {

Program::Program(Beeper& beeper, RandomSource& random) {
    Forma = std::make_unique<TForma>(activation, random);
    Form1 = std::make_unique<TForm1>(activation, beeper);
    fgend = std::make_unique<Tfgend>(activation);
    Form2 = std::make_unique<TForm2>(activation);

    Forma->Connect(*Form1, *Form2, *fgend);
    fgend->Connect(*Forma->Green, *Forma->Red);
    Form2->Connect(*Form1);
}

Program::~Program() = default;

}  // namespace tarvelin
