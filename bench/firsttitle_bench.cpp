// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's first activation, which reads the question file, with a first line (theme
// 1's title) of 100 MB against the same with the sample bank: how long the window is held up, and
// how far the peak resident size rises against the file's size. Each run is a child process of its
// own, with a fresh application, on Qt's offscreen platform unless another is set.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Application.h"
#include "Beeper.h"
#include "Figures.h"
#include "Label.h"
#include "MainWindow.h"
#include "Program.h"
#include "Random.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double seconds = -1;
    double peakGrowth = -1;  // bytes
};

long PeakResidentKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Shows the main window once, in a child process, and tells how long its first activation took.
Run FirstActivation() {
    int channel[2];
    if (::pipe(channel) != 0) std::abort();
    const pid_t child = ::fork();
    if (child == 0) {
        // The offscreen platform's notes (no raise(), no runtime folder) are no figures.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        int argc = 1;
        char name[] = "firsttitle_bench";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        tarvelin::PrepareApplication(app);
        tarvelin::SystemBeeper beeper;
        tarvelin::ClockRandom random;
        tarvelin::Program program(beeper, random);
        Run run;
        const long before = PeakResidentKiB();
        const auto from = Clock::now();
        program.Forma->Show();
        QApplication::processEvents();
        run.seconds = std::chrono::duration<double>(Clock::now() - from).count();
        run.peakGrowth = double(PeakResidentKiB() - before) * 1024;
        auto* title = program.Forma->findChild<tarvelin::Label*>(QStringLiteral("Tema1"));
        if (title == nullptr || title->Caption() == QStringLiteral("Label")) run.seconds = -1;
        ::_exit(::write(channel[1], &run, sizeof run) == sizeof run ? 0 : 1);
    }
    ::close(channel[1]);
    Run run;
    if (child < 0 || ::read(channel[0], &run, sizeof run) != sizeof run) run = {};
    ::close(channel[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return run;
}

std::size_t WriteBank(std::size_t firstLine) {
    std::ofstream file("que/vopros.txt", std::ios::binary | std::ios::trunc);
    std::size_t size = 0;
    for (int line = 1; line <= 31; ++line) {
        std::string text;
        if (line == 1 && firstLine > 0) {
            text.reserve(firstLine);
            for (std::size_t i = 0; i < firstLine; ++i) text += i % 8 == 7 ? ' ' : static_cast<char>(0xE0 + i % 32);
        } else {
            text = line % 6 == 1 ? "\xD2\xE5\xEC\xE0" : "\xC2\xEE\xEF\xF0\xEE\xF1 \xEE \xEF\xF0\xE8\xF0\xEE\xE4\xE5?";
        }
        file << text << "\r\n";
        size += text.size() + 2;
    }
    return size;
}

double Median(std::vector<double> values) { return bench::Percentile(std::move(values), 0.5); }

}  // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "firsttitle-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    std::filesystem::create_directories(std::filesystem::path(pattern) / "que");
    std::filesystem::current_path(pattern);

    constexpr int Runs = 5;
    std::vector<double> ordinary, huge, growth;
    WriteBank(0);
    for (int i = 0; i < Runs; ++i) ordinary.push_back(FirstActivation().seconds * 1000);
    const std::size_t size = WriteBank(100'000'000);
    for (int i = 0; i < Runs; ++i) {
        const Run run = FirstActivation();
        huge.push_back(run.seconds * 1000);
        growth.push_back(run.peakGrowth / 1e6);
    }
    std::printf("first activation of the main window, median of %d runs each\n", Runs);
    bench::PrintFigure("with a 100 MB first line", Median(huge), "with a file of short lines", Median(ordinary), "ms");
    bench::PrintFigure("  peak resident growth", Median(growth), "file size", double(size) / 1e6, "MB", 2.0);

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(pattern);
    return 0;
}
