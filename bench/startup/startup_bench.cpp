// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to first paint, measured from outside on a running X server: the time from starting a
// program to the first drawing into any window it creates (seen through the X Damage extension),
// then its peak resident memory and the shared libraries it has mapped. The game and a reference
// program run in alternating pairs so that a busy machine weighs on both alike.
//
// startup_bench [--runs N] [--settle MS] --folder DIR GAME REFERENCE
//   GAME starts inside DIR (a game folder); REFERENCE is the bare window with one label.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double firstPaintMs = 0;
    double cpuMs = 0;  // processor time of all the program's threads until its first paint
    double peakMb = 0;
    int libraries = 0;
};

struct Program {
    std::string path;
    std::string folder;  // working directory; empty keeps ours
};

int IgnoreXError(Display*, XErrorEvent*) { return 0; }  // windows may be gone before we look

double PeakMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The time on a processor of each thread, from the scheduler's nanosecond counters: unlike the
// wall time, this hardly changes with the load of the machine.
double CpuMs(pid_t pid) {
    double ms = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns) ms += ns / 1e6;
    }
    return ms;
}

int Libraries(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> paths;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) paths.insert(line.substr(slash));
    }
    return static_cast<int>(paths.size());
}

pid_t Start(const Program& program) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (!program.folder.empty() && chdir(program.folder.c_str()) != 0) _exit(126);
    unsetenv("QT_QPA_PLATFORM");
    // The programs' own chatter would interleave with the figures.
    if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

std::optional<Run> Measure(Display* display, int damageEvent, const Program& program, int settleMs) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);  // forget events of earlier runs
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(program);
    std::optional<Run> run;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (!run && Clock::now() < deadline) {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == damageEvent + XDamageNotify) {
            run = Run{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), CpuMs(pid)};
        }
    }
    if (run) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        run->peakMb = PeakMb(pid);
        run->libraries = Libraries(pid);
    }
    XSelectInput(display, DefaultRootWindow(display), NoEventMask);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (!run) std::fprintf(stderr, "%s painted nothing within 20 s\n", program.path.c_str());
    return run;
}

double Median(const std::vector<double>& values) { return bench::Percentile(values, 0.5); }

struct Series {
    std::vector<double> ms, cpu, mb;
    int libraries = 0;
    void Add(const Run& run) {
        ms.push_back(run.firstPaintMs);
        cpu.push_back(run.cpuMs);
        mb.push_back(run.peakMb);
        libraries = run.libraries;
    }
};

std::string Spread(const std::vector<double>& values) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f-%.1f", *std::min_element(values.begin(), values.end()),
                  *std::max_element(values.begin(), values.end()));
    return text;
}

int Usage() {
    std::fprintf(stderr, "usage: startup_bench [--runs N] [--settle MS] --folder DIR GAME REFERENCE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 15, settleMs = 500;
    std::string folder;
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
        else if (arg == "--settle" && i + 1 < argc) settleMs = std::atoi(argv[++i]);
        else if (arg == "--folder" && i + 1 < argc) folder = argv[++i];
        else programs.push_back(arg);
    }
    if (programs.size() != 2 || folder.empty() || runs < 1) return Usage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: no X display (run it under xvfb-run)\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_bench: the X server has no Damage extension\n");
        return 1;
    }
    // The game starts inside its folder: its path must not depend on ours.
    const Program game{std::filesystem::absolute(programs[0]), folder}, reference{programs[1], ""};

    // One pair to warm the disk cache, not counted; then pairs in alternating order.
    Series gameRuns, referenceRuns;
    std::vector<double> pairRatios;
    for (int pair = -1; pair < runs; ++pair) {
        const bool gameFirst = pair % 2 == 0;
        std::optional<Run> g, r;
        if (gameFirst) g = Measure(display, damageEvent, game, settleMs);
        r = Measure(display, damageEvent, reference, settleMs);
        if (!gameFirst) g = Measure(display, damageEvent, game, settleMs);
        if (!g || !r) return 1;
        if (pair < 0) continue;
        gameRuns.Add(*g);
        referenceRuns.Add(*r);
        pairRatios.push_back(g->firstPaintMs / r->firstPaintMs);
    }
    XCloseDisplay(display);

    const Series& g = gameRuns;
    const Series& r = referenceRuns;
    std::printf("%d pairs under Xvfb; ranges: game %s ms, reference %s ms; medians below\n", runs, Spread(g.ms).c_str(),
                Spread(r.ms).c_str());
    bench::PrintFigure("start-up to first paint", Median(g.ms), "bare window with one label", Median(r.ms), "ms",
                       1.25);
    bench::PrintFigure("  the same, median of the pairs' ratios", Median(pairRatios), "", 1, "", 1.25);
    bench::PrintFigure("processor time to first paint", Median(g.cpu), "bare window with one label", Median(r.cpu),
                       "ms");
    const double extraMb = Median(g.mb) - Median(r.mb);
    std::printf("%-40s %10.3f %-5s | %-32s %10.3f %-5s | extra %+5.2f MB%s\n", "peak memory", Median(g.mb), "MB",
                "bare window with one label", Median(r.mb), "MB", extraMb,
                extraMb <= 4 ? "  aim <= +4 MB" : "  MISSES aim <= +4 MB");
    std::printf("%-40s %10d %-5s | %-32s %10d\n", "shared libraries mapped", g.libraries, "", "bare window with one label",
                r.libraries);
    return 0;
}
