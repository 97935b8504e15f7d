// SPDX-License-Identifier: GPL-3.0-or-later
// One whole game clicked through the real main window on the sample folder: every deck with its
// question, the prize last, a few points, and the game-over window on the fourth tick.
#include "mainwindow_fixture.h"

#include "UgameEnd.h"
#include "Ura.h"

using namespace tarvelin;

namespace mainwindow_test {
namespace {

class MainWindowGame : public MainWindowTest {
protected:
    void SetUp() override {
        UseFolder(std::make_unique<GameFolder>(GameFolder::Start::Sample));
        Start();
    }
};

TEST_F(MainWindowGame, PlaysToTheEndWithTheSampleFolder) {
    const std::vector<Cell> decks = CellsHolding(tarvelin::ckDeck);
    const std::vector<Cell> prize = CellsHolding(tarvelin::ckPrize);
    const std::vector<Cell> water = CellsHolding(tarvelin::ckWater);
    ASSERT_EQ(decks.size(), 20u);
    ASSERT_EQ(prize.size(), 1u);

    // A miss first, then every deck followed by a question, theme after theme.
    Click(water.front());
    EXPECT_TRUE(SamePicture(CellButton(water.front())->Picture(), FilePicture("im/mimo.bmp")));
    for (std::size_t i = 0; i < decks.size(); ++i) {
        SCOPED_TRACE(CellName(decks[i].row, decks[i].column).toStdString());
        Click(decks[i]);
        EXPECT_TRUE(SamePicture(CellButton(decks[i])->Picture(), FilePicture("im/kor.bmp")));
        ASSERT_EQ(QuestionsOwedShown(), 1);
        const int theme = static_cast<int>(i) / 5 + 1, level = static_cast<int>(i) % 5 + 1;
        const QString asked = PickQuestion(QuestionName(theme, level));
        EXPECT_FALSE(asked.isEmpty()) << "the sample's question " << theme << "." << level;
        EXPECT_TRUE(SamePicture(Button(QuestionName(theme, level))->Picture(),
                                FilePicture(QStringLiteral("im/%1end.bmp").arg(level))));
        if (i % 2 == 0) Click("BitBtn1");
        else Click("BitBtn2");
    }
    EXPECT_EQ(TargetsShown(), 20);
    EXPECT_FALSE(Forma.Timer1.Enabled()) << "not every target found yet";

    // The prize as the last target: its question goes to the question window by way of the banner.
    Click(prize.front());
    EXPECT_TRUE(SamePicture(CellButton(prize.front())->Picture(), FilePicture("im/priz.bmp")));
    EXPECT_TRUE(Form2.isVisible());
    EXPECT_FALSE(Form1.QuestionText.isEmpty());
    EXPECT_EQ(TargetsShown(), 21);
    // No question follows the prize, so the board stays open for the water left.
    Click(water.back());
    EXPECT_TRUE(SamePicture(CellButton(water.back())->Picture(), FilePicture("im/mimo.bmp")));

    Click("BitBtn1");
    EXPECT_EQ(Forma.Red->text(), QStringLiteral(" 11 "));
    EXPECT_EQ(Forma.Green->text(), QStringLiteral(" 10 "));
    EXPECT_TRUE(Forma.Timer1.Enabled());
    for (int tick = 1; tick <= 3; ++tick) {
        Forma.Timer1.Fire();
        EXPECT_FALSE(fgend.isVisible()) << "tick " << tick;
    }
    Forma.Timer1.Fire();
    EXPECT_TRUE(fgend.isVisible());
    EXPECT_FALSE(Forma.Timer1.Enabled());
    EXPECT_TRUE(Forma.isVisible()) << "the main window stays";
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

// The last deck as the last target: once its question has been closed, no cell opens any more.
TEST_F(MainWindowGame, LastQuestionClosesTheBoard) {
    const std::vector<Cell> decks = CellsHolding(tarvelin::ckDeck);
    Click(CellsHolding(tarvelin::ckPrize).front());
    // The banner's own sequence is not at issue here: keep it from bringing the question up.
    Form2.Timer1.SetEnabled(false);
    Form2.Close();
    for (std::size_t i = 0; i < decks.size(); ++i) {
        Click(decks[i]);
        EXPECT_FALSE(PickQuestion(QuestionName(static_cast<int>(i) / 5 + 1, static_cast<int>(i) % 5 + 1)).isNull());
    }
    EXPECT_EQ(TargetsShown(), 21);
    const Cell water = CellsHolding(tarvelin::ckWater).front();
    Click(water);
    EXPECT_TRUE(CellButton(water)->Picture().isNull());
    EXPECT_EQ(CellButton(water)->Tag(), 1) << "closed";
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

// The banner stands over the same part of the board wherever the main window is: the design's place
// on the screen (330, 280) is over the board only where the design's window stood, at 0, 21.
TEST_F(MainWindowGame, ThePrizeBannerComesUpOverTheBoardWhereverTheMainWindowStands) {
    Forma.move(140, 90);
    const QPoint client = Forma.mapToGlobal(QPoint());
    Click(CellsHolding(tarvelin::ckPrize).front());
    ASSERT_TRUE(Form2.isVisible());
    EXPECT_EQ(Form2.pos(), client + QPoint(322, 228));
    const QPoint board = Control("Panel")->mapToGlobal(QPoint());
    EXPECT_EQ(Form2.pos() - board, QPoint(322 - 56, 228 - 72)) << "over rows Г and Д, as in the design";
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

}  // namespace
}  // namespace mainwindow_test
