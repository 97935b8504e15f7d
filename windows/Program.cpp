#include "Program.h"

#include "MainWindow.h"
#include "Ura.h"
#include "UgameEnd.h"
#include "question.h"

namespace tarvelin {

Program::Program(Beeper& beeper_, RandomSource& random_) : beeper(beeper_), random(random_) {
    Forma = std::make_unique<TForma>(*this);
    Form1 = std::make_unique<TForm1>(*this);
    fgend = std::make_unique<Tfgend>(*this);
    Form2 = std::make_unique<TForm2>(*this);
}

Program::~Program() = default;

}  // namespace tarvelin
