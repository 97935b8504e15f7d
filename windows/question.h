// SPDX-License-Identifier: GPL-3.0-or-later
// Holds TForm1, the question card with its two countdowns.
#pragma once
#include "Form.h"
#include "Scale.h"

class QCloseEvent;
class QPushButton;

namespace tarvelin {

class ActiveWindow;
class Beeper;
class Label;
class RoundRectShape;

// The question window: a white card with the question and two 30-second countdowns, the first at
// the lower left, the second at the lower right, each ending with a beep. The done button closes
// it.
class TForm1 : public Form {
    Q_OBJECT
public:
    // The length of each of the two countdowns; the tests, the long-play benchmark and the
    // screenshots take it from here.
    static constexpr int CountdownSeconds = 30;

    // Each countdown ends with a beep from beeper. The window is laid out at the given scale.
    TForm1(ActiveWindow& activation, Beeper& beeper, const Scale& scale = Scale());

    // The question to show at the next activation; written by the main window before it shows
    // this window (and before the prize banner comes up).
    QString QuestionText;
    // Begins drawing QuestionText on the card's own threads, for a card about to be shown: the
    // drawing then runs beside what comes before the showing. Only once the card is ready.
    void DrawQuestionAhead();
    // The most characters of a question that the card can show; no more is worth handing over.
    qsizetype QuestionScreenful() const;
    // Puts the card away as its done button does: the countdowns stop and the window hides.
    void Dismiss();
    // Readies, while the card stays hidden, what its first showing would otherwise wait for: its
    // native window and picture memory, its shape, the question's face. Done once; a card shown
    // before it simply does it then.
    void MakeReady();
    // Makes the card ready a moment from now, once what the host did last has been drawn: the
    // first cell of a game is opened well before its question is picked.
    void MakeReadySoon();
    bool Ready() const { return ready_; }

protected:
    // Every activation starts both countdowns over with the current QuestionText.
    void FormActivate() override;
    // Enter presses the done button wherever the key arrives in the window.
    void keyPressEvent(QKeyEvent* event) override;
    // The window's shape is cut to the card before its first showing.
    void PrepareFirstShowing() override;
    // Closed by the window manager (Alt+F4 has no frame to need): as the done button, so no
    // countdown goes on to beep behind a card that is gone.
    void closeEvent(QCloseEvent* event) override;

private:
    // The white card, the question in its face and wrapping, the two countdowns at their full
    // length and the done button "ГОТОВО" with its check mark, in stacking order from the bottom up.
    void CreateControls();

    void Timer1Timer();
    void BitBtn1Click();

    Beeper& beeper_;
    const Scale scale_;

    RoundRectShape* Shape = nullptr;
    Label* question = nullptr;
    Label* tim1 = nullptr;
    Label* tim2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    int Countdown = 0;            // seconds left in the countdown that runs
    bool FirstCountdown = false;  // set during the first countdown (tim1), clear during the second
    bool ready_ = false;
    bool readySoon_ = false;
};

}  // namespace tarvelin
