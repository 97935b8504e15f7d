// SPDX-License-Identifier: GPL-3.0-or-later
// Holds TForma, the main window (the board, the question buttons, the scores).
#pragma once
#include <array>

#include "Board.h"
#include "Form.h"
#include "MainRequests.h"
#include "MainThemeTitles.h"
#include "QuestionBank.h"
#include "Rules.h"
#include "Scale.h"

namespace tarvelin {

class ActiveWindow;
class ImageButton;
class Label;
class RandomSource;
class ScoreButton;
class TForm1;
class TForm2;
class Tfgend;

// The main window: the board, the themes with their question buttons, the score panel. Its
// clicks and ticks go to the rules, and it carries out their requests.
class TForma : public Form {
    Q_OBJECT
public:
    // The board draws its fleet from random. The window is laid out at the given scale.
    TForma(ActiveWindow& activation, RandomSource& random, const Scale& scale = Scale());
    ~TForma() override;

    // Loads the faces the window writes with at this scale, with what they need for its Russian
    // texts and digits: the first time is the font database's first use. Done while the
    // launcher's check of the folder may still run, before the window is made on its verdict.
    static void ReadyFonts(const Scale& scale);

    // The windows the rules' requests bring up, handed over once at start-up. From then on F11
    // and Escape work from whichever of the four windows has the keyboard.
    void Connect(TForm1& question, TForm2& banner, Tfgend& gameEnd);

    // The score labels: their captions are the shown scores (" 0 ", " 12 "), read back by the
    // game-over window.
    Label* Red = nullptr;
    Label* Green = nullptr;

    // The cell button sb01..sb100 at row, column (1..10 each) and the question button spbTL.
    ImageButton& CellButton(int row, int column) const { return *sb_[row][column]; }
    ImageButton& QuestionButton(int theme, int level) const { return *spb_[theme][level]; }
    // What the rules count, read-only, for checks of the game's state from outside.
    const Rules& rules() const { return rules_; }

    // Shown over the whole screen from its first showing on, with no frame, its layout centred in
    // the window's background colour. F11 switches between that and the framed window, Escape
    // leaves it, also while another window of the game has the keyboard (the banner and the cards
    // take it when they come up); the factor stays the one the window was made with.
    void StartFullScreen();
    bool FullScreen() const;
    void SetFullScreen(bool on);
    // Where the layout stands on the screen once the window covers it.
    QPoint FullScreenLayoutOrigin() const;
    // Where the layout stands on the screen now, framed or full screen, wherever the window was put.
    QPoint LayoutOrigin() const;

protected:
    // The first activation prepares the game; later ones do nothing.
    void FormActivate() override;
    void PrepareFirstShowing() override;
    // F11 and Escape, pressed in this window or one it watches: full screen or framed.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Whether the key was F11 or Escape for the full screen, and was carried out.
    bool FullScreenKey(const QKeyEvent& event);
    // At a factor the host fixed larger than the screen allows, the layout would be cut off at
    // the screen's edges (the far levels, the green team's button): the window stays framed, and
    // the host is told why and what to do.
    bool LayoutFitsWholeScreen() const;
    void TellWhyNotFullScreen();
    QSize LayoutSize() const;
    // Centred in a window larger than itself only while the window covers the screen; else at
    // the window's top-left corner, where resizing the framed window leaves it.
    void PlaceLayout();

    void CreateThemes();
    void CreateBoard();
    void CreateScorePanel();

    void AttachButtons();
    void LoadQuestions();

    void BitBtn1Click();
    void BitBtn2Click();
    void Timer1Timer();

    ActiveWindow& activeWindow_;
    const Scale scale_;
    Board board_;
    QuestionBank bank_;
    MainRequests requests_;
    Rules rules_;

    std::array<Label*, ThemeCount + 1> Tema_{};
    std::array<std::array<ImageButton*, LevelCount + 1>, ThemeCount + 1> spb_{};
    std::array<std::array<ImageButton*, BoardSize + 1>, BoardSize + 1> sb_{};
    ScoreButton* BitBtn1 = nullptr;
    ScoreButton* BitBtn2 = nullptr;
    MainThemeTitles titles_{Tema_};
    bool startFullScreen_ = false;
    QPoint layoutOffset_;  // where the layout stands in the window
};

}  // namespace tarvelin
