// SPDX-License-Identifier: GPL-3.0-or-later
// The game as it starts (its own windows, scale and application set-up) with a fleet placed from
// a fixed seed, so that card_bench knows where to click: prints, relative to the main window's
// client area in the screen's pixels, "deck X Y" for each deck and "question X Y" for each
// question button, then "ready" once the main window is up.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "Application.h"
#include "CountingBeeper.h"
#include "MainWindow.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "Random.h"
#include "Scale.h"

namespace {

using namespace tarvelin;

constexpr std::uint64_t Seed = 2026;

void PrintCentre(const char* what, QWidget& window, const QString& name) {
    const auto* control = window.findChild<QWidget*>(name);
    if (!control) return;
    const QPoint centre = control->mapTo(&window, control->rect().center()) * window.devicePixelRatio();
    std::printf("%s %d %d\n", what, centre.x(), centre.y());
}

}  // namespace

int main(int argc, char** argv) {
    const Scale scale = TakeScaleFromEnvironment();
    QApplication app(argc, argv);
    PrepareApplication(app, scale);
    CountingBeeper beeper;  // silent
    ClockRandom random(Seed);
    Program program(beeper, random, scale);
    TForma& main = *program.Forma;
    QTimer::singleShot(0, &app, [&] {
        main.Show();
        const Grid fleet = windows_test::FleetFromSeed(Seed);
        for (int row = 1; row <= BoardSize; ++row)
            for (int column = 1; column <= BoardSize; ++column)
                if (fleet[row][column] == ckDeck) PrintCentre("deck", main, windows_test::CellName(row, column));
        for (int theme = 1; theme <= ThemeCount; ++theme)
            for (int level = 1; level <= LevelCount; ++level)
                PrintCentre("question", main, windows_test::QuestionName(theme, level));
        std::puts("ready");
        std::fflush(stdout);
    });
    return app.exec();
}
