#include <QApplication>

#include "Application.h"
#include "Beeper.h"
#include "Program.h"
#include "Random.h"
#include "Startup.h"

int main(int argc, char** argv) {
    using namespace tarvelin;
    QApplication app(argc, argv);
    PrepareApplication(app);
    SystemBeeper beeper;
    ClockRandom random;
    return RunProgram(app, [&] { return std::make_unique<Program>(beeper, random); });
}
