// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: the program's four windows as start-up makes and wires them, on a
// game folder, with a beeper that counts and a seeded random source; the fleet the main window
// places from that seed; and the host's ways of clicking and of getting through a modal showing.
#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Board.h"
#include "CountingBeeper.h"
#include "GameFolder.h"
#include "MainWindow.h"
#include "Program.h"
#include "Random.h"
#include "Scale.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "question.h"

namespace windows_test {

struct Cell {
    int row, column;
};

// "sb01".."sb100" and "spb11".."spb55".
QString CellName(int row, int column);
inline QString CellName(Cell cell) { return CellName(cell.row, cell.column); }
QString QuestionName(int theme, int level);

// Counts the placement's draws, to show whether the fleet was placed.
class CountingRandom : public tarvelin::RandomSource {
public:
    explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
    unsigned Draw(unsigned n) override {
        ++draws;
        return inner_.Draw(n);
    }
    void Reseed() override { inner_.Reseed(); }
    int draws = 0;

private:
    tarvelin::ClockRandom inner_;
};

// The fleet that a main window drawing from a source seeded with `seed` places at its first
// activation: the placement is all that draws from the source, so the same seed places the same
// fleet.
tarvelin::Grid FleetFromSeed(std::uint64_t seed);

// For the programs that play a game on their own (the probes and benchmarks): clicks the control
// of that name in window; a program whose control is missing cannot go on, so it exits with 2.
void ClickOrExit(QWidget& window, const QString& name);

// Runs showModally, which shows form modally and waits, runs body inside that modal showing and
// then closes form. Returns whether body ran there. Should the showing never come, a safety timer
// ends whatever waits, so that the test fails instead of hanging.
bool InsideModalShowing(tarvelin::Form& form, const std::function<void()>& showModally,
                        const std::function<void()>& body);

class ProgramWindows : public ::testing::Test {
protected:
    // The folder may come later (UseFolder), but before the main window is first shown: its first
    // activation reads the question file.
    ProgramWindows(std::uint64_t seed, std::unique_ptr<GameFolder> folder, const tarvelin::Scale& scale = tarvelin::Scale(),
                   tarvelin::Program::Framing framing = tarvelin::Program::Framing::Framed);

    void UseFolder(std::unique_ptr<GameFolder> folder);
    const GameFolder& Folder() const { return *folder_; }

    // Cells of the main window's fleet that hold the kind, row after row; the fleet is in place
    // once the main window has been shown.
    std::vector<Cell> CellsHolding(std::uint8_t kind) const;
    std::uint8_t KindAt(Cell cell) const { return fleet_[cell.row][cell.column]; }

    template <class Widget = QWidget>
    Widget* In(const QWidget& window, const QString& name) const {
        auto* widget = window.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    // The text of a label of the window.
    QString Text(const QWidget& window, const QString& name) const;
    // The host clicks a control of the window.
    void Click(const QWidget& window, const QString& name);

    // Clicks a question button of the main window, closes the question window as soon as it is up
    // modally and returns the question text it was handed (a null string when it never came up).
    QString PickQuestion(const QString& name);

    std::unique_ptr<GameFolder> folder_;
    CountingBeeper beeper;
    CountingRandom random;
    tarvelin::Program program;
    tarvelin::TForma& Forma = *program.Forma;
    tarvelin::TForm1& Form1 = *program.Form1;
    tarvelin::Tfgend& fgend = *program.fgend;
    tarvelin::TForm2& Form2 = *program.Form2;

private:
    const tarvelin::Grid fleet_;
};

}  // namespace windows_test
