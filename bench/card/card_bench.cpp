// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the question card at a large scale, measured from outside on a running X server: the
// time from the host's click (sent through XTest) to the card's first drawing reaching the server
// (X Damage), and the pixels each opening sends to the server, the main window's and the card's.
// The game and a plain Qt reference run in alternating rounds, each round a fresh program that
// opens three cards: the first one of a game and two later ones.
//
// card_bench [--rounds N] [--label TEXT] --folder DIR GAME REFERENCE
//   GAME (bench/card/card_game) starts inside DIR; REFERENCE is bench/card/card_reference. Both
//   run with QT_SCALE_FACTOR=3; each prints where to click, then "ready".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Figures.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double OpenAim = 1.0;        // the card against the plain popup
constexpr double FirstCardAim = 1.2;   // the first card of a game against its later ones
constexpr int CardsPerRound = 3;
constexpr int QuietMs = 300;           // no drawing for this long: the screen has settled
constexpr int OpeningMs = 700;         // what an opening sends is counted this long after the click

struct Point {
    int x = 0, y = 0;
};

struct Opening {
    double ms = 0;          // click to the card's first drawing
    double mainMpx = 0;     // sent into the main window
    double cardMpx = 0;     // sent into the card
};

struct Program {
    std::string path;
    std::string folder;
    bool game = false;  // clicks a deck before each question, as a question is owed only then
};

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

class XScreenWatch {
public:
    XScreenWatch(Display* display, int damageEvent) : display_(display), damageEvent_(damageEvent) {
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    }

    // Before a program starts: from now on its windows are seen from their creation.
    void Listen() {
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, True);  // forget the events of earlier rounds
        pid_ = 0;
        main_ = 0;
        windows_.clear();
    }
    void Watch(pid_t pid) {
        pid_ = pid;
        windows_.clear();
    }

    // Handles the events until `ms` pass, then calls `drawn(window is main, pixels, when)` for
    // each rectangle drawn into one of the program's windows meanwhile, `when` being the moment
    // its report arrived. Whose window it is is asked only afterwards: the question is a round
    // trip to the server, during which further reports would wait unread (a compositor busy with
    // the screen keeps the server from answering for many milliseconds).
    void Pump(double ms, const std::function<void(bool, double, Clock::time_point)>& drawn) {
        struct Report {
            Window window;
            double pixels;
            Clock::time_point arrived;
        };
        std::vector<Report> reports;
        const Clock::time_point start = Clock::now();
        while (MsSince(start) < ms) {
            if (XPending(display_) == 0) {
                pollfd fd{ConnectionNumber(display_), POLLIN, 0};
                poll(&fd, 1, 5);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == CreateNotify) {
                XDamageCreate(display_, event.xcreatewindow.window, XDamageReportRawRectangles);
                XFlush(display_);
            } else if (event.type == damageEvent_ + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                reports.push_back({damage.drawable, double(damage.area.width) * damage.area.height, Clock::now()});
            }
        }
        for (const Report& report : reports) {
            if (!Ours(report.window)) continue;
            if (main_ == 0) main_ = report.window;  // the first window it draws is the main window
            drawn(report.window == main_, report.pixels, report.arrived);
        }
    }

    // Waits until nothing of the program's has been drawn for QuietMs (at most 10 s).
    bool Settle() {
        const Clock::time_point start = Clock::now();
        Clock::time_point last = Clock::now();
        while (MsSince(start) < 10000) {
            Pump(20, [&](bool, double, Clock::time_point at) { last = at; });
            if (main_ != 0 && MsSince(last) >= QuietMs) return true;
        }
        return false;
    }

    Point OnScreen(Point inMain) const {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, main_, DefaultRootWindow(display_), inMain.x, inMain.y, &x, &y, &child);
        return {x, y};
    }

    void MoveTo(Point at) {
        XTestFakeMotionEvent(display_, -1, at.x, at.y, CurrentTime);
        XFlush(display_);
    }
    void Click() {
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }
    void PressEnter() {
        const KeyCode enter = XKeysymToKeycode(display_, XK_Return);
        XTestFakeKeyEvent(display_, enter, True, CurrentTime);
        XTestFakeKeyEvent(display_, enter, False, CurrentTime);
        XFlush(display_);
    }

private:
    bool Ours(Window window) {
        auto known = windows_.find(window);
        if (known != windows_.end()) return known->second;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        bool ours = false;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left,
                               &data) == Success &&
            data && items == 1 && format == 32)
            ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid_;
        if (data) XFree(data);
        if (pid_ != 0) windows_[window] = ours;
        return ours;
    }

    Display* display_;
    int damageEvent_;
    Atom pidAtom_;
    pid_t pid_ = 0;
    Window main_ = 0;
    std::map<Window, bool> windows_;
};

struct Running {
    pid_t pid = -1;
    std::vector<Point> decks, questions;
};

std::optional<Running> Start(const Program& program) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
        if (!program.folder.empty() && chdir(program.folder.c_str()) != 0) _exit(126);
        unsetenv("QT_QPA_PLATFORM");
        setenv("QT_SCALE_FACTOR", "3", 1);
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
        dup2(out[1], STDOUT_FILENO);
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0) dup2(quiet, STDERR_FILENO);
        close(out[0]);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Running running;
    running.pid = pid;
    FILE* lines = fdopen(out[0], "r");
    char line[256];
    bool ready = false;
    while (!ready && std::fgets(line, sizeof line, lines)) {
        Point at;
        if (std::sscanf(line, "deck %d %d", &at.x, &at.y) == 2) running.decks.push_back(at);
        else if (std::sscanf(line, "question %d %d", &at.x, &at.y) == 2) running.questions.push_back(at);
        else ready = std::strncmp(line, "ready", 5) == 0;
    }
    std::fclose(lines);
    if (!ready) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    return running;
}

// One round: a fresh program opening its cards; nothing when it could not.
std::optional<std::vector<Opening>> Round(XScreenWatch& screen, const Program& program) {
    screen.Listen();
    std::optional<Running> running = Start(program);
    if (!running) return std::nullopt;
    screen.Watch(running->pid);
    std::vector<Opening> openings;
    const std::size_t places = program.game ? CardsPerRound : 1;  // the reference opens from one button
    bool fine = screen.Settle() && running->questions.size() >= places && (!program.game || running->decks.size() >= places);
    if (!fine) std::fprintf(stderr, "card_bench: no first paint, or too few places to click (%zu decks, %zu questions)\n", running->decks.size(), running->questions.size());
    for (int card = 0; fine && card < CardsPerRound; ++card) {
        if (program.game) {
            screen.MoveTo(screen.OnScreen(running->decks[card]));
            screen.Click();
            fine = screen.Settle();
        }
        const Point question = running->questions[program.game ? card : 0];
        screen.MoveTo(screen.OnScreen(question));
        fine = fine && screen.Settle();  // the pointer's arrival may light the button up
        const Clock::time_point click = Clock::now();
        screen.Click();
        Opening opening;
        bool seen = false;
        screen.Pump(OpeningMs, [&](bool main, double pixels, Clock::time_point at) {
            (main ? opening.mainMpx : opening.cardMpx) += pixels / 1e6;
            if (!main && !seen) {
                seen = true;
                opening.ms = std::chrono::duration<double, std::milli>(at - click).count();
            }
        });
        fine = fine && seen;
        if (!seen) std::fprintf(stderr, "card_bench: card %d drew nothing\n", card + 1);
        openings.push_back(opening);
        screen.PressEnter();
        fine = fine && screen.Settle();
    }
    kill(running->pid, SIGKILL);
    waitpid(running->pid, nullptr, 0);
    if (!fine) return std::nullopt;
    return openings;
}

struct Series {
    std::vector<double> first, later, mainMpx, cardMpx;
    void Add(const std::vector<Opening>& openings) {
        for (std::size_t i = 0; i < openings.size(); ++i) {
            (i == 0 ? first : later).push_back(openings[i].ms);
            mainMpx.push_back(openings[i].mainMpx);
            cardMpx.push_back(openings[i].cardMpx);
        }
    }
};

double Median(const std::vector<double>& values) { return bench::Percentile(values, 0.5); }

std::string Spread(const std::vector<double>& values) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f-%.1f", bench::Percentile(values, 0), bench::Percentile(values, 1));
    return text;
}

int Usage() {
    std::fprintf(stderr, "usage: card_bench [--rounds N] [--label TEXT] --folder DIR GAME REFERENCE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 6;
    std::string folder, label = "X server";
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rounds" && i + 1 < argc) rounds = std::atoi(argv[++i]);
        else if (arg == "--label" && i + 1 < argc) label = argv[++i];
        else if (arg == "--folder" && i + 1 < argc) folder = argv[++i];
        else programs.push_back(arg);
    }
    if (programs.size() != 2 || folder.empty() || rounds < 1) return Usage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "card_bench: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    int damageEvent = 0, damageError = 0, xtest = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtest, &xtest, &major, &minor)) {
        std::fprintf(stderr, "card_bench: the X server lacks Damage or XTest\n");
        return 1;
    }
    XScreenWatch screen(display, damageEvent);
    const Program game{programs[0], folder, true}, reference{programs[1], "", false};
    Series g, r;
    for (int round = 0; round < rounds; ++round) {
        const bool gameFirst = round % 2 == 0;
        for (const Program* program : gameFirst ? std::vector{&game, &reference} : std::vector{&reference, &game}) {
            const auto openings = Round(screen, *program);
            if (!openings) {
                std::fprintf(stderr, "card_bench: %s did not open its cards\n", program->path.c_str());
                return 1;
            }
            (program->game ? g : r).Add(*openings);
        }
    }
    XCloseDisplay(display);

    std::printf("the card at factor 3, %s: %d rounds of %d cards; later cards: game %s ms, reference %s ms\n",
                label.c_str(), rounds, CardsPerRound, Spread(g.later).c_str(), Spread(r.later).c_str());
    bench::PrintFigure("opening a question card", Median(g.later), "plain Qt popup of the card's size",
                       Median(r.later), "ms", OpenAim);
    bench::PrintFigure("opening the first card of a game", Median(g.first), "the game's later cards", Median(g.later),
                       "ms", FirstCardAim);
    bench::PrintFigure("  the same for the reference", Median(r.first), "its later popups", Median(r.later), "ms");
    bench::PrintFigure("main window sent per opening", Median(g.mainMpx), "plain Qt window", Median(r.mainMpx), "Mpx");
    bench::PrintFigure("card sent per opening", Median(g.cardMpx), "plain Qt popup", Median(r.cardMpx), "Mpx");
    return 0;
}
