#include <QApplication>

#include "Program.h"
#include "Random.h"
#include "Beeper.h"
#include "Startup.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareApplication(app);
    SystemBeeper beeper;
    tarvelin::ClockRandom random;
    return RunProgram(app, [&] { return std::make_unique<Program>(beeper, random); });
}
