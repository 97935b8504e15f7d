// SPDX-License-Identifier: GPL-3.0-or-later
// Memory with a huge water picture: the real program on a copy of the sample folder whose
// im/mimo.bmp is W x H pixels, every water cell of the board opened. Each size runs in a process
// of its own (bigpicture_bench W H prints its figures); without arguments the benchmark runs the
// sample's own 46 x 46 picture, a 1920 x 1080 photo and a 4096 x 4096 picture (48 MiB, the
// largest the loader takes), and prints the memory in use after 10 cells and after all of them,
// and the peak, each against the small picture's.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Application.h"
#include "Beeper.h"
#include "Figures.h"
#include "GameFolder.h"
#include "MainWindow.h"
#include "ProcessMemory.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "QuietPlatform.h"
#include "Random.h"

namespace {

using namespace tarvelin;

constexpr std::uint64_t Seed = 2026;

QByteArray Picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// One size, in this process: prints "cells10 KB cellsAll KB peak KB cells N".
int Measure(int argc, char** argv, int width, int height) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication(app);
    const QuietPlatform quiet;
    GameFolder folder;
    if (width > 0) folder.Write(QStringLiteral("im/mimo.bmp"), Picture(width, height));
    // The peak from here on is the program's, not the making of the picture's.
    std::ofstream("/proc/self/clear_refs") << "5";
    struct : Beeper {
        void Beep(CountdownEnd) override {}
    } beeper;
    ClockRandom random(Seed);
    Program program(beeper, random);
    program.Forma->Show();
    QCoreApplication::processEvents();
    const Grid fleet = windows_test::FleetFromSeed(Seed);
    int opened = 0;
    long afterTen = 0;
    for (int row = 1; row <= BoardSize; ++row)
        for (int column = 1; column <= BoardSize; ++column) {
            if (fleet[row][column] != ckWater) continue;
            windows_test::ClickOrExit(*program.Forma, windows_test::CellName(row, column));
            QCoreApplication::processEvents();
            if (++opened == 10) afterTen = bench::StatusKb("VmRSS");
        }
    std::printf("%ld %ld %ld %d\n", afterTen, bench::StatusKb("VmRSS"), bench::StatusKb("VmHWM"), opened);
    return 0;
}

struct Run {
    long tenKb = 0, allKb = 0, peakKb = 0;
    int cells = 0;
};

Run RunSize(const char* self, int width, int height) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), {QString::number(width), QString::number(height)});
    Run run;
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the run with a %d x %d picture failed\n", width, height);
        std::exit(1);
    }
    std::sscanf(child.readAllStandardOutput().constData(), "%ld %ld %ld %d", &run.tenKb, &run.allKb, &run.peakKb, &run.cells);
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3) return Measure(argc, argv, std::atoi(argv[1]), std::atoi(argv[2]));
    const Run small = RunSize(argv[0], 0, 0);
    std::printf("big pictures: %d water cells opened, memory in MiB\n", small.cells);
    // Within a few MB of the small picture: the aim allows 4 MiB of about 35.
    constexpr double Aim = 1.12;
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{4096, 4096}}) {
        const Run big = RunSize(argv[0], width, height);
        const std::string name = std::to_string(width) + "x" + std::to_string(height) + " picture";
        bench::PrintFigure(name + ", in use after 10 cells", big.tenKb / 1024.0, "46x46 picture, after 10 cells",
                           small.tenKb / 1024.0, "MiB", Aim);
        bench::PrintFigure(name + ", in use after " + std::to_string(big.cells), big.allKb / 1024.0,
                           "46x46 picture, after all", small.allKb / 1024.0, "MiB", Aim);
        bench::PrintFigure(name + ", peak (one decoding)", big.peakKb / 1024.0, "46x46 picture, peak",
                           small.peakKb / 1024.0, "MiB");
    }
    return 0;
}
