// Clicks and ticks on the main window reach the rules with the right constants, and the rules'
// requests come out on the window's controls and on the other windows.
#include "mainwindow_fixture.h"

#include "QuestionGlyphs.h"
#include "UgameEnd.h"
#include "Ura.h"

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
    ASSERT_EQ(dynamic_cast<QObject*>(rules().SeaButtons[cell.row][cell.column])->objectName(), cell.name);
    Click(cell.name);
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            EXPECT_EQ(rules().SeaButtons[row][column]->Tag(), row == cell.row && column == cell.column ? 1 : 0)
                << row << "," << column;
    const std::uint8_t kind = Forma().board().ShipGrid[cell.row][cell.column];
    EXPECT_TRUE(SamePicture(Button(cell.name)->Picture(), FilePicture(CellPicture(kind))));
    EXPECT_EQ(rules().HitCount, kind == tarvelin::ckWater ? 0 : 1);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cells, CellClick,
                         ::testing::Values(CellCase{"sb01", 1, 1}, CellCase{"sb10", 1, 10}, CellCase{"sb11", 2, 1},
                                           CellCase{"sb37", 4, 7}, CellCase{"sb91", 10, 1}, CellCase{"sb100", 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ButtonTablesHoldEveryButtonByRowAndColumnThemeAndLevel) {
    Start();
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column)
            EXPECT_EQ(rules().SeaButtons[row][column], static_cast<tarvelin::Tagged*>(CellButton({row, column})));
    for (int theme = 1; theme <= 5; ++theme)
        for (int level = 1; level <= 5; ++level)
            EXPECT_EQ(rules().QuestionButtons[theme][level],
                      static_cast<tarvelin::Tagged*>(Button(QuestionName(theme, level))));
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
    ASSERT_EQ(rules().QuestionOwed, 1);

    const QString shown = PickQuestion(question.name);
    EXPECT_EQ(shown, QStringLiteral("Вопрос %1.%2").arg(question.theme).arg(question.level));
    EXPECT_FALSE(program().Form1->isVisible());
    EXPECT_EQ(rules().QuestionOwed, 0);
    for (int theme = 1; theme <= 5; ++theme)
        for (int level = 1; level <= 5; ++level) {
            const bool picked = theme == question.theme && level == question.level;
            EXPECT_EQ(rules().QuestionButtons[theme][level]->Tag(), picked ? 1 : 0);
            const QImage expected = picked ? FilePicture(QStringLiteral("im/%1end.bmp").arg(level)) : QuestionGlyph(level, Fonts::Sans(11));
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
    EXPECT_EQ(rules().QuestionButtons[1][1]->Tag(), 0);
    EXPECT_TRUE(SamePicture(Button("spb11")->Picture(), QuestionGlyph(1, Fonts::Sans(11))));
    Click(decks[0]);
    Click(water[0]);  // a question is owed
    EXPECT_EQ(CellButton(water[0])->Tag(), 0);
    EXPECT_TRUE(CellButton(water[0])->Picture().isNull());
    EXPECT_FALSE(PickQuestion("spb11").isNull());
    EXPECT_TRUE(PickQuestion("spb11").isNull()) << "a used question is not asked again";
    Click(water[0]);
    EXPECT_TRUE(SamePicture(CellButton(water[0])->Picture(), FilePicture("im/mimo.bmp")));
    EXPECT_EQ(rules().HitCount, 1);
}

TEST_F(MainWindowTest, PrizeHandsItsQuestionAndBringsUpTheBanner) {
    Start();
    Click(CellsHolding(tarvelin::ckPrize).front());
    EXPECT_EQ(program().Form1->QuestionText, QStringLiteral("Призовой вопрос"));
    EXPECT_TRUE(program().Form2->isVisible());
    EXPECT_FALSE(program().Form1->isVisible()) << "the banner brings the question up later";
    EXPECT_EQ(rules().QuestionOwed, 0);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

TEST_F(MainWindowTest, ScoreLabelWidensToTheRightKeepingItsLeftEdge) {
    Start();
    Label* red = Forma().Red;
    const QRect start = red->geometry();
    for (int press = 1; press <= 9; ++press) Click("BitBtn1");
    EXPECT_EQ(red->text(), QStringLiteral(" 9 "));
    EXPECT_EQ(red->pos(), start.topLeft());
    Click("BitBtn1");
    EXPECT_EQ(red->text(), QStringLiteral(" 10 "));
    EXPECT_EQ(red->pos(), start.topLeft());
    EXPECT_GT(red->width(), start.width());
    EXPECT_EQ(red->size(), red->sizeHint());
    EXPECT_EQ(Forma().Green->text(), QStringLiteral(" 0 "));
    Click("BitBtn2");
    EXPECT_EQ(Forma().Green->text(), QStringLiteral(" 1 "));
    EXPECT_EQ(Forma().Green->pos(), QPoint(320, 24));
}

// Before every target is found a score press never starts the end delay; the timer's tick goes
// to the rules all the same.
TEST_F(MainWindowTest, TimerTicksCountTheEndDelay) {
    Start();
    Click("BitBtn1");
    EXPECT_FALSE(Forma().Timer1.Enabled());
    for (int tick = 1; tick <= 3; ++tick) Forma().Timer1.Fire();
    EXPECT_EQ(Forma().Tag(), 3);
    EXPECT_FALSE(program().fgend->isVisible());
    Forma().Timer1.Fire();
    EXPECT_EQ(Forma().Tag(), 4);
    EXPECT_TRUE(program().fgend->isVisible());
}

TEST_F(MainWindowTest, SecondActivationRedoesNothing) {
    Start();
    EXPECT_EQ(Forma().Timer1.Tag(), 1);
    const tarvelin::Grid ships = Forma().board().ShipGrid;
    const int draws = random_.draws;
    const Cell opened = CellsHolding(tarvelin::ckWater).front();
    Click(opened);
    // A table entry of our own: rebuilding the tables would overwrite it.
    tarvelin::Tagged stranger;
    tarvelin::Tagged* const own = rules().SeaButtons[10][10];
    rules().SeaButtons[10][10] = &stranger;
    // A changed file would show if the questions were read again.
    QStringList lines = BankLines();
    lines[0] = QStringLiteral("Другая тема");
    QList<QByteArray> bytes;
    for (const QString& line : lines) bytes << Cp1251(line);
    Folder().Write("que/vopros.txt", JoinLines(bytes));

    program().Form1->Show();  // another window of the program becomes active ...
    ASSERT_EQ(program().activation.Active(), program().Form1.get());
    program().Forma->Show();  // ... and the host clicks the main window again
    EXPECT_EQ(program().activation.Active(), program().Forma.get());

    EXPECT_EQ(rules().SeaButtons[10][10], &stranger);
    rules().SeaButtons[10][10] = own;
    EXPECT_EQ(random_.draws, draws);
    EXPECT_EQ(Forma().board().ShipGrid, ships);
    EXPECT_EQ(LabelNamed("Tema1")->text(), QStringLiteral("Тема 1"));
    EXPECT_EQ(CellButton(opened)->Tag(), 1);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

}  // namespace
}  // namespace mainwindow_test
