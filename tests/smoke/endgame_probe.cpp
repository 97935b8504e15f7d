// SPDX-License-Identifier: GPL-3.0-or-later
// Plays a whole game through the program's real windows on a real X server, ending with the
// game-over window brought up while the last question is shown modally, and watches the screen
// through a connection of its own: the game-over window must be in front of the question card,
// stay in front after the host presses ГОТОВО, and show exactly heading 0-4 s, nothing 4-7 s,
// the result 7-10 s, nothing 10-12 s, hidden from 12 s; each opacity must reach the server
// within its tick. With --host-clicks-main the host clicks the main window while the result
// shows: the main window comes in front and the sequence ends behind it. The banner, the cards
// and the game-over window are left out of the taskbar, the main window is not. Prints what it
// saw and exits 0 when everything held.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "MainWindow.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "Random.h"
#include "ScreenObserver.h"
#include "Application.h"
#include "Beeper.h"
#include "Board.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "question.h"

using namespace tarvelin;

namespace {

// The main window's placement is all that draws from the program's random source, so the same
// seed places the same fleet.
constexpr std::uint64_t Seed = 7;

struct Silent : Beeper {
    void Beep(CountdownEnd) override {}
};

// The first time the question window is up modally, the done button is pressed.
void CloseWhenModal(TForm1& question) {
    auto* poll = new QTimer(&question);
    QObject::connect(poll, &QTimer::timeout, &question, [poll, &question] {
        if (!question.ShownModally() || !question.isVisible()) return;
        poll->deleteLater();
        poll->stop();
        windows_test::ClickOrExit(question, QStringLiteral("BitBtn1"));
    });
    poll->start(1);
}

class Probe {
public:
    Probe(Program& program, bool hostClicksMain) : program_(program), hostClicksMain_(hostClicksMain) {}

    int Run(QApplication& app, bool compositor) {
        if (!observer_.Connected()) {
            std::puts("no display");
            return 2;
        }
        // A compositor asked for must be drawing before the game starts.
        QElapsedTimer waited;
        waited.start();
        while (compositor && !observer_.Composited() && waited.elapsed() < 10000) QTest::qWait(50);
        if (observer_.Composited() != compositor) {
            std::printf("a compositor was %sexpected\n", compositor ? "" : "not ");
            return 2;
        }
        std::printf("compositor: %s\n", compositor ? "yes" : "no");
        QTimer::singleShot(0, &app, [this] { program_.Forma->Show(); });
        QTimer::singleShot(300, &app, [this] { PlayToTheEnd(); });
        QObject::connect(&poll_, &QTimer::timeout, &app, [this, &app] { Poll(app); });
        poll_.start(10);
        QTimer::singleShot(45000, &app, [this, &app] {
            Fail("the sequence did not end in time");
            app.exit(1);
        });
        app.exec();
        std::printf("%d passed, %d failed\n", passed_, failed_);
        return failed_ == 0 && finished_ ? 0 : 1;
    }

private:
    // Every target found, the last deck leaving a question owed; a red point starts the end delay
    // and the last question is picked, to stay up until the host presses ГОТОВО.
    void PlayToTheEnd() {
        TForma& main = *program_.Forma;
        const Grid fleet = windows_test::FleetFromSeed(Seed);
        std::vector<QString> decks;
        QString prize;
        for (int row = 1; row <= BoardSize; ++row)
            for (int column = 1; column <= BoardSize; ++column) {
                const auto kind = fleet[row][column];
                if (kind == tarvelin::ckDeck) decks.push_back(windows_test::CellName(row, column));
                if (kind == tarvelin::ckPrize) prize = windows_test::CellName(row, column);
            }
        std::vector<QString> questions;
        for (int theme = 1; theme <= 5; ++theme)
            for (int level = 1; level <= 5; ++level) questions.push_back(windows_test::QuestionName(theme, level));

        TForm1& question = *program_.Form1;
        windows_test::ClickOrExit(main, prize);
        ExpectOutOfTaskbarOnceUp(*program_.Form2, "the prize banner");
        ExpectInTaskbar(main);
        for (int tick = 0; tick < 3; ++tick) program_.Form2->Timer1.Fire();
        ExpectOutOfTaskbarOnceUp(question, "the prize card");
        windows_test::ClickOrExit(question, QStringLiteral("BitBtn1"));
        for (std::size_t i = 0; i + 1 < decks.size(); ++i) {
            WaitUntilWithdrawn(question);
            windows_test::ClickOrExit(main, decks[i]);
            CloseWhenModal(question);
            windows_test::ClickOrExit(main, questions[i]);
        }
        WaitUntilWithdrawn(question);
        windows_test::ClickOrExit(main, decks.back());
        windows_test::ClickOrExit(main, QStringLiteral("BitBtn1"));  // a red point: the end delay starts
        std::puts("end delay started; last question shown");
        std::fflush(stdout);
        windows_test::ClickOrExit(main, questions[decks.size() - 1]);  // returns when the host has pressed ГОТОВО
    }

    // As a host would, the next question comes only once the last one is off the screen and the
    // window manager has let go of it.
    void WaitUntilWithdrawn(QWidget& window) {
        if (!QTest::qWaitFor([&] { return observer_.Withdrawn(window.winId()); }, 5000))
            Fail("a question card was not withdrawn from the screen");
    }

    // The desktop's taskbar and pager list the game once, by its main window: a passing window
    // is marked to be left out of them while it is up.
    void ExpectOutOfTaskbarOnceUp(QWidget& window, const std::string& what) {
        if (!QTest::qWaitFor([&] { return observer_.Placed(window.winId()).has_value(); }, 5000))
            return Fail(what + " did not come up");
        ExpectOutOfTaskbar(window.winId(), what);
    }
    // How many of the two marks, skip the taskbar and skip the pager, the window carries.
    int SkipMarks(unsigned long window) const {
        return int(observer_.HasState(window, "_NET_WM_STATE_SKIP_TASKBAR")) +
               int(observer_.HasState(window, "_NET_WM_STATE_SKIP_PAGER"));
    }
    void ExpectOutOfTaskbar(unsigned long window, const std::string& what) {
        Expect(SkipMarks(window) == 2, what + " is left out of the taskbar and the pager");
    }
    void ExpectInTaskbar(QWidget& main) {
        Expect(SkipMarks(main.winId()) == 0, "the main window is in the taskbar and the pager");
    }

    void Poll(QApplication& app) {
        Tfgend& end = *program_.fgend;
        if (!started_) {
            if (!end.isVisible()) return;
            started_ = true;
            clock_.start();
            window_ = end.winId();
            ticks_[0] = 0;
            ScheduleChecks();
        }
        const qint64 now = clock_.elapsed();
        if (!ticks_.count(end.EndTick)) ticks_[end.EndTick] = now;
        const int onServer = observer_.Opacity(window_);
        if (onServer != lastOpacity_) {
            std::printf("%6lld ms  opacity on the server %d (tick %d)\n", now, onServer, end.EndTick);
            lastOpacity_ = onServer;
            opacityArrived_[onServer].push_back(now);
        }
        for (Check& check : checks_) {
            if (check.done || !ticks_.count(check.tick) || now < ticks_[check.tick] + check.afterMs) continue;
            check.done = true;
            check.run();
        }
        if (std::all_of(checks_.begin(), checks_.end(), [](const Check& c) { return c.done; })) {
            finished_ = true;
            program_.Forma->Close();
            app.exit(0);
        }
    }

    struct Check {
        int tick;
        int afterMs;
        std::function<void()> run;
        bool done = false;
    };

    void ScheduleChecks() {
        const auto seen = [this](const char* what) { return [this, what] { ExpectSeen(true, what); }; };
        const auto unseen = [this](const char* what) { return [this, what] { ExpectSeen(false, what); }; };
        checks_ = {
            {0, 500, [this] { ExpectAboveTheModalCard(); }},
            {1, 300, [this] { PressDoneForReal(); }},
            {2, 500, [this] { ExpectQuestionGoneAndSeen(); }},
            {3, 500, seen("the heading, 3 s")},
            {4, 250, [this] { ExpectOpacityWithinTick(4, 0); }},
            {4, 500, unseen("nothing, 4 s")},
            {5, 500, unseen("nothing, 5 s (result set)")},
            {6, 500, unseen("nothing, 6 s")},
            {7, 250, [this] { ExpectOpacityWithinTick(7, 255); }},
            {7, 500, seen("the result, 7 s")},
            {8, 500, seen("the result, 8 s")},
        };
        const std::vector<Check> rest =
            hostClicksMain_ ? std::vector<Check>{
                                  {8, 600, [this] { ClickTheMainWindowForReal(); }},
                                  {9, 500, unseen("covered by the main window, 9 s")},
                                  {9, 500, [this] { ExpectTheMainWindowInFront(); }},
                                  {10, 250, [this] { ExpectOpacityWithinTick(10, 0); }},
                                  {11, 500, unseen("nothing, 11 s")},
                                  {12, 500, [this] { ExpectHidden(); }},
                              }
                            : std::vector<Check>{
                                  {9, 500, seen("the result, 9 s")},
                                  {10, 250, [this] { ExpectOpacityWithinTick(10, 0); }},
                                  {10, 500, unseen("nothing, 10 s")},
                                  {11, 500, unseen("nothing, 11 s")},
                                  {12, 500, [this] { ExpectHidden(); }},
                              };
        checks_.insert(checks_.end(), rest.begin(), rest.end());
    }

    // The host clicks the main window's background, away from the game-over window.
    void ClickTheMainWindowForReal() {
        const auto main = observer_.Placed(program_.Forma->winId());
        if (!main) return Fail("the main window is not on the screen");
        const QPoint at = main->topLeft() + QPoint(20, 20);
        QProcess::startDetached(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                 QStringLiteral("click"), QStringLiteral("1")});
        Pass("the main window clicked with the mouse");
    }

    void ExpectTheMainWindowInFront() {
        Expect(program_.activation.Active() == program_.Forma.get() && program_.fgend->isVisible() &&
                   program_.fgend->EndTick == 9,
               "the main window is active; the game-over window runs on behind it");
    }

    // Since the game-over window came up; 0 before.
    qint64 Now() const { return clock_.isValid() ? clock_.elapsed() : 0; }
    void Pass(const std::string& what) {
        ++passed_;
        std::printf("%6lld ms  ok    %s\n", Now(), what.c_str());
    }
    void Fail(const std::string& what) {
        ++failed_;
        std::printf("%6lld ms  FAIL  %s\n", Now(), what.c_str());
    }
    void Expect(bool holds, const std::string& what) { holds ? Pass(what) : Fail(what); }

    // The window as it renders itself, whatever its shape.
    QImage Own() {
        Tfgend& end = *program_.fgend;
        QImage own(end.size(), QImage::Format_RGB32);
        end.render(&own, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
        return own;
    }

    // Of the window's own pixels, the share that the screen shows where the window stands: of all
    // of them, or only of its ink (those not of its background colour).
    double ShareShown(bool inkOnly) {
        const auto place = observer_.Placed(window_);
        const QImage own = Own();
        const QImage screen = observer_.Grab(place ? *place : program_.fgend->geometry());
        if (own.size() != screen.size()) return 0;
        const QRgb ground = own.pixel(1, 1);
        qint64 same = 0, counted = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                if (inkOnly && own.pixel(x, y) == ground) continue;
                ++counted;
                same += own.pixel(x, y) == screen.pixel(x, y);
            }
        return counted ? double(same) / counted : 0;
    }

    // Seen: all of the window is on the screen. Not seen: hardly any of its text's pixels are
    // (the window's plain background may happen to match what lies under it).
    void ExpectSeen(bool seen, const char* what) {
        const double share = ShareShown(!seen);
        Expect(seen ? share >= 0.99 : share <= 0.2,
               std::string(seen ? "seen: " : "not seen: ") + what + " (" + std::to_string(share) +
                   (seen ? " of its pixels)" : " of its text's pixels)"));
    }

    void ExpectAboveTheModalCard() {
        TForm1& question = *program_.Form1;
        Expect(question.isVisible() && question.ShownModally() && observer_.Placed(question.winId()).has_value(),
               std::string("the question card is up modally (visible ") + (question.isVisible() ? "yes" : "no") +
                   ", modal " + (question.ShownModally() ? "yes" : "no") + ", mapped " +
                   (observer_.Placed(question.winId()) ? "yes" : "no") + ")");
        ExpectSeen(true, "the heading in front of the modal question card");
        ExpectOutOfTaskbar(question.winId(), "the question card shown modally");
        Expect(observer_.HasState(question.winId(), "_NET_WM_STATE_MODAL"),
               "the question card keeps the modal mark Qt gives it beside its own marks");
        ExpectOutOfTaskbar(window_, "the game-over window");
        ExpectInTaskbar(*program_.Forma);
    }

    // The host presses ГОТОВО on the card with the real mouse.
    void PressDoneForReal() {
        TForm1& question = *program_.Form1;
        const auto card = observer_.Placed(question.winId());
        auto* done = question.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        if (!card || !done) return Fail("the done button is not on the screen");
        const QPoint at = card->topLeft() + done->geometry().center();
        QProcess::startDetached(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                 QStringLiteral("click"), QStringLiteral("1")});
        Pass("ГОТОВО pressed with the mouse");
    }

    void ExpectQuestionGoneAndSeen() {
        Expect(!program_.Form1->isVisible() && !observer_.Placed(program_.Form1->winId()),
               "the question card is gone");
        ExpectSeen(true, "the heading in front of the main window after ГОТОВО");
    }

    void ExpectOpacityWithinTick(int tick, int value) {
        const qint64 from = ticks_[tick];
        qint64 arrived = -1;
        for (const qint64 at : opacityArrived_[value])
            if (at >= from) {
                arrived = at;
                break;
            }
        Expect(arrived >= 0 && arrived - from <= 200,
               "opacity " + std::to_string(value) + " on the server " +
                   (arrived < 0 ? std::string("not yet") : std::to_string(arrived - from) + " ms") + " after tick " +
                   std::to_string(tick));
    }

    void ExpectHidden() {
        Expect(!program_.fgend->isVisible() && !observer_.Placed(window_), "hidden after tick 12");
    }

    Program& program_;
    const bool hostClicksMain_;
    ScreenObserver observer_;
    QTimer poll_;
    QElapsedTimer clock_;
    bool started_ = false;
    bool finished_ = false;
    unsigned long window_ = 0;
    std::map<int, qint64> ticks_;
    std::map<int, std::vector<qint64>> opacityArrived_;
    int lastOpacity_ = -1;
    std::vector<Check> checks_;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PrepareApplication(app);
    Silent beeper;
    ClockRandom random{Seed};
    Program program(beeper, random);
    const QStringList arguments = app.arguments();
    Probe probe(program, arguments.contains(QStringLiteral("--host-clicks-main")));
    return probe.Run(app, arguments.contains(QStringLiteral("--compositor")));
}
