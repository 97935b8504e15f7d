// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson on a real X server under a window manager, with the real mouse and keyboard (xdotool),
// watched through a connection of its own: the main window (full screen with --full-screen)
// covers the screen with its layout centred; the prize card stays in front while the host clicks
// the board; a question picked while it is up comes up modally with no error box; the game-over
// window comes in front; Enter and Space give no point; a right press takes one back; F11 and
// Escape switch full screen and back. With SHOTS set, saves what the screen shows at each step
// there. Prints what it saw; exits 0 when everything held.
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "Beeper.h"
#include "Board.h"
#include "FullScreen.h"
#include "ImageButton.h"
#include "Label.h"
#include "MainWindow.h"
#include "Program.h"
#include "ProgramWindows.h"
#include "Random.h"
#include "ScreenObserver.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "question.h"

using namespace tarvelin;

namespace {

constexpr std::uint64_t Seed = 7;  // the placement alone draws from it: the same fleet every run
const QSize Design(1255, 693);

struct Silent : Beeper {
    void Beep(CountdownEnd) override {}
};

class Probe {
public:
    Probe(Program& program, const Scale& scale, bool fullScreen)
        : program_(program), scale_(scale), fullScreen_(fullScreen), fleet_(windows_test::FleetFromSeed(Seed)) {}

    int Run() {
        if (!observer_.Connected()) return std::puts("no display"), 2;
        TForma& main = *program_.Forma;
        main.Show();
        Settle(1000);
        Shot("start");
        if (fullScreen_) ExpectFullScreen("at the start");
        else ExpectFramed("at the start");

        PrizeCardInFront();
        PickWhileThePrizeCardIsUp();
        NoPointsFromKeys();
        TakeAPointBack();
        GameOverInFront();
        if (fullScreen_) {
            Key("F11");
            ExpectFramed("after F11");
            Shot("framed");
            Key("F11");
            ExpectFullScreen("after F11 again");
            Key("Escape");
            ExpectFramed("after Escape");
        } else {
            Key("F11");
            ExpectFullScreen("after F11");
            Shot("full-screen");
            Key("Escape");
            ExpectFramed("after Escape");
        }
        std::printf("%d passed, %d failed\n", passed_, failed_);
        main.Close();
        return failed_ == 0 ? 0 : 1;
    }

private:
    void Pass(const std::string& what) { ++passed_, std::printf("ok    %s\n", what.c_str()); }
    void Fail(const std::string& what) { ++failed_, std::printf("FAIL  %s\n", what.c_str()); }
    void Expect(bool holds, const std::string& what) { holds ? Pass(what) : Fail(what); }

    static void Settle(int ms) { QTest::qWait(ms); }
    // Gives the program and the window manager up to a few seconds to get there (a busy machine).
    template <class Condition>
    static bool Within(Condition condition) {
        return QTest::qWaitFor(condition, 4000);
    }
    // Waits until the measure reaches the least, then says what it last measured.
    void ExpectShare(const std::string& what, const std::function<double()>& measure, double least) {
        double share = 0;
        const bool reached = Within([&] { return (share = measure()) >= least; });
        Expect(reached, what + " (" + std::to_string(share) + ")");
    }

    void Shot(const char* name) {
        const QByteArray folder = qgetenv("SHOTS");
        if (folder.isEmpty()) return;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        observer_.Grab(screen).save(QString::fromLocal8Bit(folder) + QStringLiteral("/lesson-%1.png").arg(QLatin1String(name)));
    }

    // The real mouse, as a host would use it, at the middle of the control as the screen shows it.
    void Mouse(QWidget& control, int button) {
        const QPoint at = control.mapToGlobal(control.rect().center());
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                      QString::number(at.y()), QStringLiteral("click"),
                                                      QString::number(button)});
        Settle(400);
    }
    void Key(const char* key) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
        Settle(800);
    }

    QWidget& Control(QWidget& window, const QString& name) {
        auto* control = window.findChild<QWidget*>(name);
        if (!control) {
            std::printf("no control %s\n", qPrintable(name));
            std::exit(2);
        }
        return *control;
    }
    QWidget& Cell(std::uint8_t kind, int index = 0) {
        int seen = 0;
        for (int row = 1; row <= BoardSize; ++row)
            for (int column = 1; column <= BoardSize; ++column)
                if (fleet_[row][column] == kind && seen++ == index)
                    return Control(*program_.Forma, windows_test::CellName(row, column));
        std::exit(2);
    }

    // The card is seen where it stands when the screen shows its white there: of the pixels of its
    // text area that the card draws white, the share that the screen shows white (the text's own
    // pixels are left out: the screen smooths type differently from a picture in memory).
    double CardShown() {
        TForm1& card = *program_.Form1;
        const auto placed = observer_.Placed(card.winId());
        if (!placed) return 0;
        const QRect area = Control(card, QStringLiteral("question")).geometry();
        const QImage own = card.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage screen = observer_.Grab(area.translated(placed->topLeft()));
        const QRgb white = qRgb(255, 255, 255);
        qint64 drawn = 0, shown = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                if ((own.pixel(area.topLeft() + QPoint(x, y)) | 0xFF000000) != white) continue;
                ++drawn;
                shown += (screen.pixel(x, y) | 0xFF000000) == white;
            }
        return drawn ? double(shown) / drawn : 0;
    }

    void ExpectFullScreen(const std::string& when) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        (void)Within([&] { return observer_.Placed(program_.Forma->winId()) == screen; });
        const auto placed = observer_.Placed(program_.Forma->winId());
        Expect(placed && *placed == screen,
               "full screen " + when + ": the main window covers the screen with no frame (" +
                   (placed ? std::to_string(placed->width()) + "x" + std::to_string(placed->height()) + "+" +
                                 std::to_string(placed->x()) + "+" + std::to_string(placed->y())
                           : std::string("not mapped")) + ")");
        QWidget& panel = Control(*program_.Forma, QStringLiteral("Panel"));
        const QRect layout(panel.mapToGlobal(QPoint()) - scale_.Point({56, 72}), scale_.Size(Design));
        Expect(screen.contains(layout) && (layout.width() >= 0.9 * screen.width() || layout.height() >= 0.9 * screen.height()),
               "its layout " + std::to_string(layout.width()) + "x" + std::to_string(layout.height()) + "+" +
                   std::to_string(layout.x()) + "+" + std::to_string(layout.y()) +
                   " wholly on the screen and at least 90% of its width or height");
        Expect(std::abs(layout.left() + layout.right() - screen.width() + 1) <= 2 &&
                   std::abs(layout.top() + layout.bottom() - screen.height() + 1) <= 2,
               "the layout centred on the screen");
    }
    void ExpectFramed(const std::string& when) {
        (void)Within([this] {
            const auto now = observer_.Placed(program_.Forma->winId());
            return now && now->size() == scale_.Size(Design);
        });
        const auto placed = observer_.Placed(program_.Forma->winId());
        Expect(!program_.Forma->FullScreen() && placed && placed->size() == scale_.Size(Design),
               "framed " + when + ": the window at its layout's size, " +
                   (placed ? std::to_string(placed->width()) + "x" + std::to_string(placed->height()) : std::string("not mapped")));
    }

    // The banner is seen when the screen shows its fuchsia over most of it.
    double BannerShown() {
        const auto placed = observer_.Placed(program_.Form2->winId());
        if (!placed) return 0;
        const QImage screen = observer_.Grab(*placed);
        qint64 fuchsia = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) fuchsia += (screen.pixel(x, y) | 0xFF000000) == qRgb(255, 0, 255);
        return double(fuchsia) / (screen.width() * screen.height());
    }

    void PrizeCardInFront() {
        Mouse(Cell(ckPrize), 1);
        ExpectShare("the prize banner is seen: its fuchsia", [this] { return BannerShown(); }, 0.8);
        Shot("prize-banner");
        for (int tick = 0; tick < 3; ++tick) program_.Form2->Timer1.Fire();  // the banner's three seconds
        Settle(800);
        Expect(program_.Form1->isVisible() && !program_.Form1->ShownModally(), "the prize card is up, not modally");
        ExpectShare("the prize card is seen", [this] { return CardShown(); }, 0.99);
        Shot("prize-card");
        for (int i = 0; i < 3; ++i) {
            auto& water = static_cast<ImageButton&>(Cell(ckWater, i));
            Mouse(water, 1);
            Expect(Within([&water] { return water.Tag() == 1; }), "a click on the board opened " + water.objectName().toStdString());
        }
        Settle(1000);  // time for a window manager to bury the card, were it going to
        Shot("prize-card-after-clicks");
        Expect(CardShown() >= 0.99, "the prize card is still seen in front after three clicks on the board (" +
                                        std::to_string(CardShown()) + ")");
    }

    void PickWhileThePrizeCardIsUp() {
        Mouse(Cell(ckDeck), 1);
        // The pick runs a modal showing: the checks run from inside it.
        bool checked = false;
        QTimer::singleShot(1500, [this, &checked] {
            checked = true;
            TForm1& card = *program_.Form1;
            QWidget* modal = QApplication::activeModalWidget();
            Expect(card.ShownModally() && modal == &card,
                   std::string("the picked question is up modally, no error box (the modal window: ") +
                       (modal ? modal->metaObject()->className() : "none") + ")");
            Expect(static_cast<Label&>(Control(card, QStringLiteral("question"))).Caption() == card.QuestionText,
                   "it shows the picked question");
            ExpectShare("and is seen", [this] { return CardShown(); }, 0.99);
            Shot("picked-question");
            Key("Return");  // Enter closes the card
        });
        QWidget& pick = Control(*program_.Forma, QStringLiteral("spb11"));
        const QPoint at = pick.mapToGlobal(pick.rect().center());
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                      QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
        const bool shown = QTest::qWaitFor([this, &checked] { return checked || program_.Form1->ShownModally(); }, 3000);
        const bool closed = QTest::qWaitFor([this, &checked] { return checked && !program_.Form1->isVisible(); }, 5000);
        Expect(shown && closed, "Enter closed the picked question");
        Expect(program_.Forma->findChildren<QMessageBox*>().isEmpty() && QApplication::activeModalWidget() == nullptr,
               "no error box came up");
    }

    void NoPointsFromKeys() {
        for (const char* key : {"Return", "space", "Return", "KP_Enter", "space"}) Key(key);
        Expect(program_.Forma->Red->Caption() == QStringLiteral(" 0 ") && program_.Forma->Green->Caption() == QStringLiteral(" 0 "),
               "Enter and Space after the card gave no point (" + program_.Forma->Red->Caption().toStdString() + "/" +
                   program_.Forma->Green->Caption().toStdString() + ")");
    }

    // The game-over window as the end delay shows it: seen in front of the main window, also of a
    // main window that covers the screen.
    void GameOverInFront() {
        Tfgend& end = *program_.fgend;
        end.Show();
        const auto shown = [this, &end] {
            const auto placed = observer_.Placed(end.winId());
            if (!placed) return 0.0;
            const QImage own = end.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage screen = observer_.Grab(*placed);
            if (own.size() != screen.size()) return 0.0;
            // Of its ground (the text left out, smoothed differently on the screen), the share shown.
            const QRgb ground = own.pixel(1, 1) | 0xFF000000;
            qint64 drawn = 0, same = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x) {
                    if ((own.pixel(x, y) | 0xFF000000) != ground) continue;
                    ++drawn;
                    same += (screen.pixel(x, y) | 0xFF000000) == ground;
                }
            return drawn ? double(same) / drawn : 0.0;
        };
        ExpectShare("the game-over window is seen in front: its ground", shown, 0.99);
        Shot("game-over");
        end.Timer1.SetEnabled(false);
        end.Close();
        Settle(300);
    }

    void TakeAPointBack() {
        QWidget& red = Control(*program_.Forma, QStringLiteral("BitBtn1"));
        Mouse(red, 1);
        Mouse(red, 1);
        Mouse(red, 3);
        Expect(program_.Forma->Red->Caption() == QStringLiteral(" 1 "), "two points, one taken back with the right button");
        Mouse(red, 3);
        Mouse(red, 3);
        Expect(program_.Forma->Red->Caption() == QStringLiteral(" 0 "), "never below 0");
        Key("Return");
        Expect(program_.Forma->Red->Caption() == QStringLiteral(" 0 "), "Enter after a click on ОЧКИ gives no point");
    }

    Program& program_;
    const Scale scale_;
    const bool fullScreen_;
    const Grid fleet_;
    ScreenObserver observer_;
    int passed_ = 0, failed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool fullScreen = app.arguments().contains(QStringLiteral("--full-screen"));
    const Scale scale = fullScreen ? FullScreenScale() : Scale();
    PrepareApplication(app, scale);
    Silent beeper;
    ClockRandom random{Seed};
    Program program(beeper, random, scale, fullScreen ? Program::Framing::FullScreen : Program::Framing::Framed);
    Probe probe(program, scale, fullScreen);
    return probe.Run();
}
