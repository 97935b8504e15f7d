// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks and ticks on the main window reach the rules with the right constants, and the rules'
// requests come out on the window's controls and on the other windows.
#include "mainwindow_fixture.h"


using namespace tarvelin;

namespace mainwindow_test {
namespace {

// The picture the rules' image of a cell of this kind comes from.
QString CellPicture(std::uint8_t kind) {
    switch (kind) {
    case tarvelin::ckDeck:
        return QStringLiteral("im/kor.bmp");
    case tarvelin::ckPrize:
        return QStringLiteral("im/priz.bmp");
    default:
        return QStringLiteral("im/mimo.bmp");
    }
}

struct CellCase {
    const char* name;
    int row, column;
};

class CellClick : public MainWindowTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellClick, OpensItsOwnRowAndColumnOnly) {
    const CellCase& cell = GetParam();
    Start();
    ASSERT_EQ(CellName(cell.row, cell.column), cell.name);
    Click(cell.name);
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            EXPECT_EQ(CellButton({row, column})->Tag(), row == cell.row && column == cell.column ? 1 : 0)
                << row << "," << column;
    const std::uint8_t kind = KindAt({cell.row, cell.column});
    EXPECT_TRUE(SamePicture(Button(cell.name)->Picture(), FilePicture(CellPicture(kind))));
    EXPECT_EQ(TargetsShown(), kind == tarvelin::ckWater ? 0 : 1);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cells, CellClick,
                         ::testing::Values(CellCase{"sb01", 1, 1}, CellCase{"sb10", 1, 10}, CellCase{"sb11", 2, 1},
                                           CellCase{"sb37", 4, 7}, CellCase{"sb91", 10, 1}, CellCase{"sb100", 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rules reach every button by its place: each cell button, clicked in turn, opens itself and
// shows what its own row and column hold; each deck's question comes from the next question
// button, which asks its own theme and level. After the last target's question the board is
// closed: the cells left open nothing.
TEST_F(MainWindowTest, EveryButtonActsForItsOwnRowAndColumnThemeAndLevel) {
    Start();
    int targets = 0, asked = 0;
    bool closed = false;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column) {
            SCOPED_TRACE(CellName(row, column).toStdString());
            Click(Cell{row, column});
            ImageButton* cell = CellButton({row, column});
            EXPECT_EQ(cell->Tag(), 1);
            if (closed) {
                EXPECT_TRUE(cell->Picture().isNull());
                continue;
            }
            const std::uint8_t kind = KindAt({row, column});
            EXPECT_TRUE(SamePicture(cell->Picture(), FilePicture(CellPicture(kind))));
            if (kind == tarvelin::ckWater) continue;
            ++targets;
            if (kind == tarvelin::ckPrize) {
                // The banner's own sequence is not at issue here.
                EXPECT_TRUE(Form2.isVisible());
                Form2.Timer1.SetEnabled(false);
                Form2.Close();
                continue;
            }
            const int theme = asked / 5 + 1, level = asked % 5 + 1;
            ++asked;
            EXPECT_EQ(PickQuestion(QuestionName(theme, level)), QStringLiteral("Вопрос %1.%2").arg(theme).arg(level));
            EXPECT_EQ(Button(QuestionName(theme, level))->Tag(), 1);
            EXPECT_TRUE(SamePicture(Button(QuestionName(theme, level))->Picture(),
                                    FilePicture(QStringLiteral("im/%1end.bmp").arg(level))));
            closed = targets == 21;
        }
    EXPECT_EQ(targets, 21);
    EXPECT_EQ(asked, 20);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

struct QuestionCase {
    const char* name;
    int theme, level;
};

class QuestionClick : public MainWindowTest, public ::testing::WithParamInterface<QuestionCase> {};

// A deck owes a question; the question button then asks its own theme and level and shows the
// used picture of its level, which the five themes share.
TEST_P(QuestionClick, AsksItsOwnThemeAndLevelAndShowsItsLevelsUsedPicture) {
    const QuestionCase& question = GetParam();
    Start();
    Click(CellsHolding(tarvelin::ckDeck).front());
    ASSERT_EQ(QuestionsOwedShown(), 1);

    const QString shown = PickQuestion(question.name);
    EXPECT_EQ(shown, QStringLiteral("Вопрос %1.%2").arg(question.theme).arg(question.level));
    EXPECT_FALSE(Form1.isVisible());
    EXPECT_EQ(QuestionsOwedShown(), 0);
    for (int theme = 1; theme <= 5; ++theme)
        for (int level = 1; level <= 5; ++level) {
            const bool picked = theme == question.theme && level == question.level;
            EXPECT_EQ(Button(QuestionName(theme, level))->Tag(), picked ? 1 : 0);
            const QImage expected = picked ? FilePicture(QStringLiteral("im/%1end.bmp").arg(level)) : FreshQuestionPicture(level);
            EXPECT_TRUE(SamePicture(Button(QuestionName(theme, level))->Picture(), expected))
                << QuestionName(theme, level).toStdString();
        }
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Questions, QuestionClick,
                         ::testing::Values(QuestionCase{"spb51", 5, 1}, QuestionCase{"spb15", 1, 5},
                                           QuestionCase{"spb23", 2, 3}, QuestionCase{"spb53", 5, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ShotsAndQuestionsAreRefusedAsTheRulesSay) {
    Start();
    const std::vector<Cell> decks = CellsHolding(tarvelin::ckDeck);
    const std::vector<Cell> water = CellsHolding(tarvelin::ckWater);
    Click("spb11");  // no question owed
    EXPECT_EQ(Button("spb11")->Tag(), 0);
    EXPECT_TRUE(SamePicture(Button("spb11")->Picture(), FreshQuestionPicture(1)));
    Click(decks[0]);
    Click(water[0]);  // a question is owed
    EXPECT_EQ(CellButton(water[0])->Tag(), 0);
    EXPECT_TRUE(CellButton(water[0])->Picture().isNull());
    EXPECT_FALSE(PickQuestion("spb11").isNull());
    EXPECT_TRUE(PickQuestion("spb11").isNull()) << "a used question is not asked again";
    Click(water[0]);
    EXPECT_TRUE(SamePicture(CellButton(water[0])->Picture(), FilePicture("im/mimo.bmp")));
    EXPECT_EQ(TargetsShown(), 1);
}

TEST_F(MainWindowTest, PrizeHandsItsQuestionAndBringsUpTheBanner) {
    Start();
    Click(CellsHolding(tarvelin::ckPrize).front());
    EXPECT_EQ(Form1.QuestionText, QStringLiteral("Призовой вопрос"));
    EXPECT_TRUE(Form2.isVisible());
    EXPECT_FALSE(Form1.isVisible()) << "the banner brings the question up later";
    EXPECT_EQ(QuestionsOwedShown(), 0);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

TEST_F(MainWindowTest, ScoreLabelWidensToTheRightKeepingItsLeftEdge) {
    Start();
    Label* red = Forma.Red;
    const QRect start = red->geometry();
    for (int press = 1; press <= 9; ++press) Click("BitBtn1");
    EXPECT_EQ(red->text(), QStringLiteral(" 9 "));
    EXPECT_EQ(red->pos(), start.topLeft());
    Click("BitBtn1");
    EXPECT_EQ(red->text(), QStringLiteral(" 10 "));
    EXPECT_EQ(red->pos(), start.topLeft());
    EXPECT_GT(red->width(), start.width());
    EXPECT_EQ(red->size(), red->sizeHint());
    EXPECT_EQ(Forma.Green->text(), QStringLiteral(" 0 "));
    Click("BitBtn2");
    EXPECT_EQ(Forma.Green->text(), QStringLiteral(" 1 "));
    EXPECT_EQ(Forma.Green->pos(), QPoint(320, 24));
}

// Before every target is found a score press never starts the end delay; the timer's tick goes
// to the rules all the same.
TEST_F(MainWindowTest, TimerTicksCountTheEndDelay) {
    Start();
    Click("BitBtn1");
    EXPECT_FALSE(Forma.Timer1.Enabled());
    for (int tick = 1; tick <= 3; ++tick) Forma.Timer1.Fire();
    EXPECT_EQ(Forma.Tag(), 3);
    EXPECT_FALSE(fgend.isVisible());
    Forma.Timer1.Fire();
    EXPECT_EQ(Forma.Tag(), 4);
    EXPECT_TRUE(fgend.isVisible());
}

TEST_F(MainWindowTest, SecondActivationRedoesNothing) {
    Start();
    EXPECT_EQ(Forma.Timer1.Tag(), 1);
    const int draws = random.draws;
    const Cell opened = CellsHolding(tarvelin::ckWater).front();
    Click(opened);
    // A changed file would show if the questions were read again.
    QStringList lines = BankLines();
    lines[0] = QStringLiteral("Другая тема");
    QList<QByteArray> bytes;
    for (const QString& line : lines) bytes << Cp1251(line);
    Folder().Write("que/vopros.txt", JoinLines(bytes));

    Form1.Show();  // another window of the program becomes active ...
    ASSERT_EQ(program.activation.Active(), &Form1);
    Forma.Show();  // ... and the host clicks the main window again
    EXPECT_EQ(program.activation.Active(), &Forma);

    // No new fleet: the placement drew nothing more.
    EXPECT_EQ(random.draws, draws);
    EXPECT_EQ(LabelNamed("Tema1")->text(), QStringLiteral("Тема 1"));
    EXPECT_EQ(CellButton(opened)->Tag(), 1);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

}  // namespace
}  // namespace mainwindow_test
