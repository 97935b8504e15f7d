// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the prize banner and the game-over window share beyond the program's windows:
// a copy of the sample folder, the score labels, and the host's clicks on the main window.
#pragma once
#include <gtest/gtest.h>

#include <QLabel>
#include <memory>

#include "GameFolder.h"
#include "ImageButton.h"
#include "Label.h"
#include "ProgramWindows.h"
#include "UserActions.h"

namespace ugameend_test {

using namespace tarvelin;

class ProgramWindows : public windows_test::ProgramWindows {
protected:
    ProgramWindows() : windows_test::ProgramWindows(1, std::make_unique<GameFolder>()) {}

    void SetScores(const QString& green, const QString& red) {
        Forma.Green->SetCaption(green);
        Forma.Red->SetCaption(red);
    }

    // Clicks a control of the main window by its name.
    void ClickOnMainWindow(const QString& name) { Click(Forma, name); }

    // The name of the first cell button, row after row, whose cell holds the kind.
    QString FirstCellHolding(std::uint8_t kind) const {
        const std::vector<windows_test::Cell> cells = CellsHolding(kind);
        if (cells.empty()) {
            ADD_FAILURE() << "no cell holds kind " << int(kind);
            return QString();
        }
        return windows_test::CellName(cells.front());
    }

    // The host finds the prize (the banner is closed at once, its sequence not at issue) and every
    // deck but the first, row after row, each with a question from spb12 onwards: spb11 and the
    // first deck are left for the test.
    void FindEveryTargetButTheFirstDeck() {
        ClickOnMainWindow(FirstCellHolding(tarvelin::ckPrize));
        ASSERT_TRUE(Form2.isVisible());
        Form2.Timer1.SetEnabled(false);
        Form2.Close();
        const std::vector<windows_test::Cell> decks = CellsHolding(tarvelin::ckDeck);
        ASSERT_EQ(decks.size(), 20u);
        for (std::size_t i = 1; i < decks.size(); ++i) {
            ClickOnMainWindow(windows_test::CellName(decks[i]));
            const int question = static_cast<int>(i);  // 1..19: spb12 onwards
            ASSERT_FALSE(PickQuestion(windows_test::QuestionName(question / 5 + 1, question % 5 + 1)).isNull());
        }
        ASSERT_FALSE(Forma.Timer1.Enabled());
    }

    // The text the question window shows on its card.
    QString QuestionShown() const { return Text(Form1, QStringLiteral("question")); }
};

}  // namespace ugameend_test
