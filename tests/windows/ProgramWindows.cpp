// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramWindows.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace windows_test {

using namespace tarvelin;

// Drives the program's windows for the tests: finds controls by name, clicks them, and works
// inside modal loops through polling timers. The fixture seeds its random source and fleet_ with
// the same number, so CellsHolding answers from a separately placed copy, not from the main
// window. Cells are numbered row by row from 1 with at least two digits: on a board of 10, row 2
// column 3 is sb13.
QString CellName(int row, int column) {
    return QStringLiteral("sb%1").arg(BoardSize * (row - 1) + column, 2, 10, QLatin1Char('0'));
}

QString QuestionName(int theme, int level) { return QStringLiteral("spb%1%2").arg(theme).arg(level); }

Grid FleetFromSeed(std::uint64_t seed) {
    ClockRandom random(seed);
    Board board(random);
    board.PlaceFleet();
    return board.ShipGrid;
}

void ClickOrExit(QWidget& window, const QString& name) {
    auto* widget = window.findChild<QWidget*>(name);
    if (!widget) {
        std::fprintf(stderr, "no control %s\n", qPrintable(name));
        std::exit(2);
    }
    QTest::mouseClick(widget, Qt::LeftButton);
}

bool InsideModalShowing(Form& form, const std::function<void()>& showModally, const std::function<void()>& body) {
    bool ran = false;
    // Both timers are local: whatever happens, neither fires after this returns.
    QTimer inside;  // polls from within the modal showing's own loop
    inside.setInterval(1);
    // The poll stops before body runs, so that an event loop spun inside body cannot enter it a
    // second time.
    QObject::connect(&inside, &QTimer::timeout, &form, [&] {
        if (!form.ShownModally() || !form.isVisible()) return;
        inside.stop();
        ran = true;
        body();
        // Ends the modal loop, which lets showModally return.
        form.Close();
    });
    inside.start();
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, &form, [&form] { form.Close(); });
    safety.start(10000);
    showModally();
    return ran;
}

// Members are built in the order of their declaration: folder_ comes before program, so it is
// there first and is destroyed after it.
ProgramWindows::ProgramWindows(std::uint64_t seed, std::unique_ptr<GameFolder> folder, const Scale& scale,
                               Program::Framing framing)
    : folder_(std::move(folder)), random(seed), program(beeper, random, scale, framing), fleet_(FleetFromSeed(seed)) {}

void ProgramWindows::UseFolder(std::unique_ptr<GameFolder> folder) {
    // A folder replaced would hand the working directory back to where it was before it.
    ASSERT_EQ(folder_, nullptr) << "the game folder is given once";
    folder_ = std::move(folder);
}

std::vector<Cell> ProgramWindows::CellsHolding(std::uint8_t kind) const {
    std::vector<Cell> cells;
    for (int row = 1; row <= BoardSize; ++row)
        for (int column = 1; column <= BoardSize; ++column)
            if (fleet_[row][column] == kind) cells.push_back({row, column});
    return cells;
}

// A missing label fails the test inside In; the placeholder then lets the caller go on without a
// null pointer.
QString ProgramWindows::Text(const QWidget& window, const QString& name) const {
    auto* label = In<QLabel>(window, name);
    return label ? label->text() : QStringLiteral("<missing>");
}

void ProgramWindows::Click(const QWidget& window, const QString& name) {
    QWidget* widget = In(window, name);
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

QString ProgramWindows::PickQuestion(const QString& name) {
    QString seen;
    QTimer poll;  // runs inside the modal showing's own loop
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!Form1.ShownModally()) return;
        poll.stop();
        seen = Form1.QuestionText;
        // Null is kept for a window that never came up, so a null question text is replaced here.
        if (seen.isNull()) seen = QLatin1String("");
        Form1.Close();
    });
    // Must run before the click, which does not return until the modal showing is over.
    poll.start();
    Click(Forma, name);
    return seen;
}

}  // namespace windows_test
