// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "Application.h"
#include "Beeper.h"
#include "DisplayRequired.h"
#include "Fonts.h"
#include "FullScreen.h"
#include "MainWindow.h"
#include "Program.h"
#include "Random.h"
#include "Scale.h"
#include "SessionBusAhead.h"
#include "Startup.h"

int main(int argc, char** argv) {
    using namespace tarvelin;
    // Taken before the application object exists: from then on Qt's own scaling is fixed.
    const Scale asked = TakeScaleFromEnvironment();
    const bool fullScreen = FullScreenAsked();
    // The session bus opens and the fonts' configuration loads while the application object
    // connects to the window system.
    SessionBusAhead sessionBus;
    Fonts::StartInstalling();
    const std::unique_ptr<QApplication> app = StartApplicationWithDisplay(argc, argv, "tarvelin");
    // Full screen, the screen decides the factor.
    const Scale scale = fullScreen ? FullScreenScale() : asked;
    PrepareApplication(*app, scale);
    // While the launcher's check of the folder may still run: the windows wait for its verdict.
    TForma::ReadyFonts(scale);
    SystemBeeper beeper;
    ClockRandom random;
    const auto framing = fullScreen ? Program::Framing::FullScreen : Program::Framing::Framed;
    return RunProgram(*app, [&] { return std::make_unique<Program>(beeper, random, scale, framing); });
}
