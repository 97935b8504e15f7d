// What the tests of the prize banner and the game-over window share: the program's four windows
// on a copy of the sample folder, the score labels, and a way to act inside a modal showing.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

#include "CountingBeeper.h"
#include "GameFolder.h"
#include "Label.h"
#include "MainWindow.h"
#include "Program.h"
#include "UserActions.h"
#include "Random.h"
#include "UgameEnd.h"
#include "Ura.h"
#include "question.h"

namespace ugameend_test {

using namespace tarvelin;

class ProgramWindows : public ::testing::Test {
protected:
    // The folder comes first: the main window's first activation reads its question file.
    GameFolder folder;
    CountingBeeper beeper;
    tarvelin::ClockRandom random{1};
    Program program{beeper, random};
    TForma& Forma = *program.Forma;
    TForm1& Form1 = *program.Form1;
    Tfgend& fgend = *program.fgend;
    TForm2& Form2 = *program.Form2;

    void SetScores(const QString& green, const QString& red) {
        Forma.Green->SetCaption(green);
        Forma.Red->SetCaption(red);
    }


    // Clicks a control of the main window by its name.
    void ClickOnMainWindow(const QString& name) {
        auto* widget = Forma.findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    // The name of the first cell button, row after row, whose cell holds the kind.
    QString FirstCellHolding(std::uint8_t kind) const {
        for (int row = 1; row <= tarvelin::BoardSize; ++row)
            for (int column = 1; column <= tarvelin::BoardSize; ++column)
                if (Forma.board().ShipGrid[row][column] == kind)
                    return QStringLiteral("sb%1").arg(10 * (row - 1) + column, 2, 10, QLatin1Char('0'));
        ADD_FAILURE() << "no cell holds kind " << int(kind);
        return QString();
    }

    // The text the question window shows on its card.
    QString QuestionShown() const {
        auto* label = Form1.findChild<QLabel*>(QStringLiteral("question"));
        EXPECT_NE(label, nullptr) << "the question window has no label \"question\"";
        return label ? label->text() : QString();
    }
};

// Runs showModally, which shows form modally and waits, runs body inside that modal showing and
// then closes form. Returns whether body ran there. Should the showing never come, a safety timer
// ends whatever waits, so that the test fails instead of hanging.
inline bool InsideModalShowing(Form& form, const std::function<void()>& showModally,
                               const std::function<void()>& body) {
    bool ran = false;
    // Both timers are local: whatever happens, neither fires after this returns.
    QTimer inside;  // polls from within the modal showing's own loop
    inside.setInterval(1);
    QObject::connect(&inside, &QTimer::timeout, &form, [&] {
        if (!form.ShownModally() || !form.isVisible()) return;
        inside.stop();
        ran = true;
        body();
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

}  // namespace ugameend_test
