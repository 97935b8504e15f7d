// SPDX-License-Identifier: GPL-3.0-or-later
// Long play: the real program on the sample folder, played to its end, then an hour of simulated
// seconds (or as many minutes as asked: longplay_bench MINUTES) in which the question card is
// asked again every minute and runs both countdowns with their beeps, and the main window's end
// delay clock is left ticking. Prints the peak and the current memory at the start, after the
// first minute and at the end; fails when the memory at the end is more than 3 % above the
// memory after the first minute.
//
// The beeps go through the program's own beeper to a sound server of the benchmark's own, whose
// output is recorded as a speaker would play it, and each beep is given a second of real time to
// play out: the figure is the beeps heard at that output, whole and clean, beside the beeps the
// countdowns asked for (an hour: 120 beeps, two minutes). Without PulseAudio the beeps ring the
// bell and only the calls are counted.
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Application.h"
#include "Beeper.h"
#include "Figures.h"
#include "GameFolder.h"
#include "HeardBeeps.h"
#include "MainWindow.h"
#include "PrivateSoundServer.h"
#include "ProcessMemory.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "QuietPlatform.h"
#include "Random.h"
#include "StoppedClocks.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "WaveFile.h"
#include "question.h"

namespace {

using namespace tarvelin;

constexpr std::uint64_t Seed = 2026;
// Real time for each beep to play out before the game's clocks go on: the longer beep is 0.84 s.
constexpr int BeepPlaysMs = 1000;

struct Memory {
    long peakKb = bench::StatusKb("VmHWM");
    long nowKb = bench::StatusKb("VmRSS");
};

void Print(const char* when, const Memory& memory) {
    std::printf("%-28s peak %7.1f MiB   now %7.1f MiB\n", when, memory.peakKb / 1024.0, memory.nowKb / 1024.0);
}

// Plays the board to its end: the prize with its banner, every deck with a question answered at
// once, then one point, which starts the end delay.
void PlayToTheEnd(Program& program) {
    TForma& main = *program.Forma;
    TForm1& card = *program.Form1;
    const Grid fleet = windows_test::FleetFromSeed(Seed);
    int question = 0;
    for (int row = 1; row <= BoardSize; ++row)
        for (int column = 1; column <= BoardSize; ++column) {
            const QString cell = windows_test::CellName(row, column);
            const std::uint8_t kind = fleet[row][column];
            if (kind == ckPrize) {
                windows_test::ClickOrExit(main, cell);
                for (int tick = 0; tick < 3; ++tick) program.Form2->Timer1.Fire();
                windows_test::ClickOrExit(card, QStringLiteral("BitBtn1"));
            } else if (kind == ckDeck) {
                windows_test::ClickOrExit(main, cell);
                // The card comes up modally; this runs inside its loop and closes it.
                QTimer::singleShot(0, &card, [&card] { windows_test::ClickOrExit(card, QStringLiteral("BitBtn1")); });
                windows_test::ClickOrExit(main, windows_test::QuestionName(question / LevelCount + 1, question % LevelCount + 1));
                ++question;
            }
        }
    windows_test::ClickOrExit(main, QStringLiteral("BitBtn1"));
    if (main.rules().HitCount() != Rules::AllTargets || !main.Timer1.Enabled()) {
        std::fprintf(stderr, "the game did not get to its end delay\n");
        std::exit(2);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int minutes = argc > 1 ? std::atoi(argv[1]) : 60;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication(app);
    StoppedClocks clocks;
    const QuietPlatform quiet;
    GameFolder folder;
    PrivateSoundServer server({QStringLiteral("classroom")});
    const bool listening = server.Problem().isEmpty();
    if (listening)
        qputenv("PULSE_SERVER", server.Address());
    else
        std::printf("no sound server of its own (%s): beeps counted as calls only\n", qPrintable(server.Problem()));
    int bells = 0;
    SystemBeeper sound([&bells] { ++bells; }, {QStringLiteral(TARVELIN_SOUND_MODULE)});
    const Wave designs[] = {ReadResourceWave(QStringLiteral(":/beep-first.wav")),
                            ReadResourceWave(QStringLiteral(":/beep-second.wav"))};
    struct : Beeper {
        Beeper* sound = nullptr;
        const Wave* designs = nullptr;
        bool listening = false;
        int count = 0;
        std::vector<const std::vector<std::int16_t>*> played;
        void Beep(CountdownEnd which) override {
            ++count;
            played.push_back(&designs[which == CountdownEnd::First ? 0 : 1].samples);
            sound->Beep(which);
            if (!listening) return;
            QEventLoop playing;
            QTimer::singleShot(BeepPlaysMs, &playing, &QEventLoop::quit);
            playing.exec();
        }
    } beeper;
    beeper.sound = &sound;
    beeper.designs = designs;
    beeper.listening = listening;
    ClockRandom random(Seed);
    Program program(beeper, random);
    program.Forma->Show();
    PlayToTheEnd(program);
    QCoreApplication::processEvents();
    const Memory start;

    TForm1& card = *program.Form1;
    Memory afterMinute;
    // The host asks the next question as soon as both countdowns of the last have run out.
    constexpr int QuestionSeconds = 2 * TForm1::CountdownSeconds;
    for (int second = 0; second < minutes * 60; ++second) {
        if (second % QuestionSeconds == 0) {
            // The card starts both countdowns over.
            card.QuestionText = QStringLiteral("Вопрос %1").arg(second / QuestionSeconds + 1);
            card.Close();
            card.Show();
        }
        // The main window's clock runs on as if never stopped; the others tick while they are on.
        program.Forma->Timer1.Fire();
        for (Form* form : {static_cast<Form*>(&card), static_cast<Form*>(program.fgend.get())})
            if (form->Timer1.Enabled()) form->Timer1.Fire();
        QCoreApplication::processEvents();
        if (second == 59) afterMinute = Memory();
    }
    const Memory end;

    std::printf("long play: %d simulated minutes, %d countdown beeps (%d through the bell)\n", minutes,
                beeper.count, bells);
    bool allHeard = true;
    if (listening) {
        const std::vector<HeardBeep> heard =
            ListenFor(server.Played(QStringLiteral("classroom")), beeper.played, PrivateSoundServer::SampleRate);
        const auto whole = std::count_if(heard.begin(), heard.end(), WholeAndClean);
        bench::PrintFigure("beeps heard whole at the sink", static_cast<double>(whole), "countdown beeps asked for",
                           beeper.count, "", 0, 1.0);
        allHeard = whole == beeper.count;
    }
    Print("at the start", start);
    Print("after a minute", afterMinute);
    Print("at the end", end);
    // Flat: what the first minute needed is all the rest needs, give or take allocator slack.
    constexpr double FlatAim = 1.03;
    const std::string last = "at the end of " + std::to_string(minutes) + " minutes";
    bench::PrintFigure("peak memory " + last, end.peakKb / 1024.0, "peak memory after a minute",
                       afterMinute.peakKb / 1024.0, "MiB", FlatAim);
    bench::PrintFigure("memory in use " + last, end.nowKb / 1024.0, "memory in use after a minute",
                       afterMinute.nowKb / 1024.0, "MiB", FlatAim);
    const bool flat = end.peakKb <= afterMinute.peakKb * FlatAim && end.nowKb <= afterMinute.nowKb * FlatAim;
    return flat && allHeard ? 0 : 1;
}
