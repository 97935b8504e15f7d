// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to first paint, measured from outside on a running X server: the time from starting a
// program to the first drawing into any window it creates (seen through the X Damage extension),
// then its peak resident memory and the shared libraries it has mapped. Each figure comes from
// alternating pairs of runs so that a busy machine weighs on both alike.
//
// startup_bench [--runs N] [--settle MS] --folder DIR GAME REFERENCE [LAUNCHER]
//   GAME starts inside DIR (a game folder); REFERENCE is the bare window with one label. With
//   LAUNCHER, also `LAUNCHER DIR` against GAME started directly in DIR at factor 1, the factor
//   the launcher chooses on a screen of 1300 x 760 (run it on one).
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

constexpr double StartupAim = 1.15;     // the game against the bare window
constexpr double ExtraMemoryAimMb = 2;  // the game's peak over the bare window's
constexpr double LauncherAim = 1.25;    // through the launcher against the game started directly

struct Run {
    double firstPaintMs = 0;
    double cpuMs = 0;  // processor time of all the program's threads until its first paint
    double peakMb = 0;
    int libraries = 0;
};

struct Program {
    std::string path;
    std::string folder;  // working directory; empty keeps ours
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> environment;  // set on top of ours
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
    // The screen decides the launcher's factor, as by default.
    for (const char* name : {"QT_QPA_PLATFORM", "TARVELIN_SCALE", "QT_SCALE_FACTOR"}) unsetenv(name);
    for (const auto& [name, value] : program.environment) setenv(name.c_str(), value.c_str(), 1);
    // The programs' own chatter would interleave with the figures.
    if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    std::vector<char*> argv{const_cast<char*>(program.path.c_str())};
    for (const std::string& argument : program.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(program.path.c_str(), argv.data());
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

// Milliseconds from starting the program to its end, with the arguments given; it draws nothing.
double RunMs(const Program& program) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(program);
    waitpid(pid, nullptr, 0);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

// Alternating pairs of runs of two programs, after one pair that warms the disk cache and is not
// counted: AB, BA, AB, ... so that neither always runs first.
struct Pairs {
    Series first, second;
    std::vector<double> ratios;  // first / second, pair by pair

    bool Measured(Display* display, int damageEvent, const Program& a, const Program& b, int runs, int settleMs) {
        for (int pair = -1; pair < runs; ++pair) {
            const bool aFirst = pair % 2 == 0;
            std::optional<Run> ra, rb;
            if (aFirst) ra = Measure(display, damageEvent, a, settleMs);
            rb = Measure(display, damageEvent, b, settleMs);
            if (!aFirst) ra = Measure(display, damageEvent, a, settleMs);
            if (!ra || !rb) return false;
            if (pair < 0) continue;
            first.Add(*ra);
            second.Add(*rb);
            ratios.push_back(ra->firstPaintMs / rb->firstPaintMs);
        }
        return true;
    }
};

std::string Spread(const std::vector<double>& values) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f-%.1f", *std::min_element(values.begin(), values.end()),
                  *std::max_element(values.begin(), values.end()));
    return text;
}

int Usage() {
    std::fprintf(stderr, "usage: startup_bench [--runs N] [--settle MS] --folder DIR GAME REFERENCE [LAUNCHER]\n");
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
    if (programs.size() < 2 || programs.size() > 3 || folder.empty() || runs < 1) return Usage();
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
    const std::string gamePath = std::filesystem::absolute(programs[0]);
    const Program game{gamePath, folder, {}, {}}, reference{programs[1], "", {}, {}};
    Pairs start;
    if (!start.Measured(display, damageEvent, game, reference, runs, settleMs)) return 1;
    const Series& g = start.first;
    const Series& r = start.second;
    std::printf("%d pairs under Xvfb; ranges: game %s ms, reference %s ms; medians below\n", runs, Spread(g.ms).c_str(),
                Spread(r.ms).c_str());
    bench::PrintFigure("start-up to first paint", Median(g.ms), "bare window with one label", Median(r.ms), "ms",
                       StartupAim);
    bench::PrintFigure("  the same, median of the pairs' ratios", Median(start.ratios), "", 1, "", StartupAim);
    bench::PrintFigure("processor time to first paint", Median(g.cpu), "bare window with one label", Median(r.cpu),
                       "ms");
    const double extraMb = Median(g.mb) - Median(r.mb);
    std::printf("%-40s %10.3f %-5s | %-32s %10.3f %-5s | extra %+5.2f MB%s\n", "peak memory", Median(g.mb), "MB",
                "bare window with one label", Median(r.mb), "MB", extraMb,
                extraMb <= ExtraMemoryAimMb ? "  aim <= +2 MB" : "  MISSES aim <= +2 MB");
    std::printf("%-40s %10d %-5s | %-32s %10d\n", "shared libraries mapped", g.libraries, "", "bare window with one label",
                r.libraries);

    if (programs.size() == 3) {
        // The launcher keeps its settings (the last folder) in a home of its own; the game started
        // directly gets the environment the launcher hands it at factor 1.
        const std::string home = folder + "/.bench-home";
        std::filesystem::create_directories(home);
        const std::vector<std::pair<std::string, std::string>> own{{"HOME", home}, {"XDG_CONFIG_HOME", home}};
        Program launcher{programs[2], "", {folder}, own}; if (getenv("FIXSCALE")) launcher.environment.emplace_back("TARVELIN_SCALE", "1");
        Program direct = game;
        direct.environment = own;
        direct.environment.insert(direct.environment.end(), {{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_SCALE_FACTOR", "1"}});
        Pairs path;
        if (!path.Measured(display, damageEvent, launcher, direct, runs, settleMs)) return 1;
        std::printf("%d pairs; ranges: through the launcher %s ms, the game directly %s ms\n", runs,
                    Spread(path.first.ms).c_str(), Spread(path.second.ms).c_str());
        bench::PrintFigure("tarvelin-start FOLDER to first paint", Median(path.first.ms), "the game started directly",
                           Median(path.second.ms), "ms", LauncherAim);
        bench::PrintFigure("  the same, median of the pairs' ratios", Median(path.ratios), "", 1, "", LauncherAim);
        // The floor: the launcher's own start, loaded and run to its answer (tarvelin-start links no
        // Qt and answers --version itself); above it the hand-over adds the screen's query, the
        // checker's fork and the game's exec.
        std::vector<double> loadOnly;
        for (int run = 0; run < runs; ++run) loadOnly.push_back(RunMs({programs[2], "", {"--version"}, own}));
        const double extra = Median(path.first.ms) - Median(path.second.ms);
        bench::PrintFigure("  floor: tarvelin-start --version", Median(loadOnly), "the game started directly",
                           Median(path.second.ms), "ms");
        bench::PrintFigure("  the launcher's extra time", extra, "tarvelin-start --version", Median(loadOnly), "ms");
    }
    XCloseDisplay(display);
    return 0;
}
