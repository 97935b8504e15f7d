// SPDX-License-Identifier: GPL-3.0-or-later
// The question file as the main window's first activation reads it: titles and questions shown in
// the file's encoding, and a file that cannot be read.
#include "mainwindow_fixture.h"

#include <QDir>

#include "ErrorReport.h"

using namespace tarvelin;

namespace mainwindow_test {
namespace {

QByteArray Utf8Bank() {
    QList<QByteArray> lines;
    for (const QString& line : BankLines()) lines << line.toUtf8();
    return JoinLines(lines);
}

// Title 1 reads as UTF-8, but a later line does not: the file is Windows-1251 throughout, and
// the title shown while only its own line was known must be shown again as such.
QByteArray Utf8TitleInCp1251Bank() {
    QList<QByteArray> lines;
    for (const QString& line : BankLines()) lines << Cp1251(line);
    lines[0] = QStringLiteral("Тема 1").toUtf8();
    return JoinLines(lines);
}

struct EncodingCase {
    const char* name;
    QByteArray (*file)();
    QString title1;
    QString title2;
    QString question11;
};

class BankEncoding : public MainWindowTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(BankEncoding, TitlesAndQuestionsShowInTheFilesEncoding) {
    const EncodingCase& bank = GetParam();
    UseFolder(FixtureFolder());
    Folder().Write("que/vopros.txt", bank.file());
    Start();
    EXPECT_EQ(LabelNamed("Tema1")->text(), bank.title1);
    EXPECT_EQ(LabelNamed("Tema2")->text(), bank.title2);
    EXPECT_EQ(LabelNamed("Tema5")->text(), QStringLiteral("Тема 5"));
    EXPECT_EQ(LabelNamed("Tema1")->size(), LabelNamed("Tema1")->sizeHint()) << "sized to the title";
    EXPECT_EQ(LabelNamed("Tema1")->pos(), QPoint(725, 120));
    Click(CellsHolding(tarvelin::ckDeck).front());
    EXPECT_EQ(PickQuestion("spb11"), bank.question11);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BankEncoding,
    ::testing::Values(EncodingCase{"Windows1251", Cp1251Bank, "Тема 1", "Тема 2", "Вопрос 1.1"},
                      EncodingCase{"Utf8", Utf8Bank, "Тема 1", "Тема 2", "Вопрос 1.1"},
                      EncodingCase{"Utf8TitleInWindows1251File", Utf8TitleInCp1251Bank,
                                   FromCp1251(QStringLiteral("Тема 1").toUtf8()), "Тема 2", "Вопрос 1.1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, TitleTextShowsAsPlainTextNeverAsMarkup) {
    UseFolder(FixtureFolder());
    QStringList lines = BankLines();
    lines[0] = QStringLiteral("<b>Жирная</b> &amp;");
    QList<QByteArray> bytes;
    for (const QString& line : lines) bytes << Cp1251(line);
    Folder().Write("que/vopros.txt", JoinLines(bytes));
    Start();
    Label* title = LabelNamed("Tema1");
    EXPECT_EQ(title->text(), lines[0]);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
}

// The end of the file before line 31 is no error: the titles never read come out empty.
TEST_F(MainWindowTest, ShortFileEmptiesTheTitlesItDoesNotHold) {
    UseFolder(FixtureFolder());
    QList<QByteArray> bytes;
    for (const QString& line : BankLines().mid(0, 20)) bytes << Cp1251(line);
    Folder().Write("que/vopros.txt", JoinLines(bytes));
    Start();
    EXPECT_EQ(LabelNamed("Tema4")->text(), QStringLiteral("Тема 4"));
    EXPECT_EQ(LabelNamed("Tema5")->text(), QString());
    EXPECT_EQ(LabelNamed("Tema5")->pos(), QPoint(725, 344));
    EXPECT_EQ(CellsHolding(tarvelin::ckDeck).size(), 20u);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

// A label can show only a screenful: a title and a question of megabytes show their start, and
// no more than a screenful reaches the label or the question window.
TEST_F(MainWindowTest, HugeTitleAndQuestionShowTheirStart) {
    UseFolder(FixtureFolder());
    QStringList lines = BankLines();
    const QString filler(3'000'000, QChar(u'и'));
    lines[0] = QStringLiteral("Тема ") + filler;
    lines[1] = QStringLiteral("Вопрос ") + filler;
    QList<QByteArray> bytes;
    for (const QString& line : lines) bytes << Cp1251(line);
    Folder().Write("que/vopros.txt", JoinLines(bytes));
    Start();

    Label* title = LabelNamed("Tema1");
    EXPECT_EQ(title->text(), lines[0].left(title->Screenful()));
    EXPECT_LT(title->Screenful(), 1'000'000);
    EXPECT_EQ(LabelNamed("Tema2")->text(), QStringLiteral("Тема 2"));
    Click(CellsHolding(tarvelin::ckDeck).front());
    const QString handed = PickQuestion("spb11");
    EXPECT_EQ(handed, lines[1].left(Form1.QuestionScreenful()));
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
}

struct FileFault {
    const char* name;
    void (*make)(const GameFolder&);
    QString message;
};

class UnreadableBank : public MainWindowTest, public ::testing::WithParamInterface<FileFault> {};

// The error box comes up, the titles keep "Label", the fleet is never placed and every cell is
// water; the cells still work, and a later activation does not try again.
TEST_P(UnreadableBank, LeavesAnAllWaterBoardAndIsNotRetried) {
    UseFolder(FixtureFolder());
    GetParam().make(Folder());
    Start();

    ASSERT_EQ(boxes_.Boxes().size(), 1u) << boxes_.Texts().join("; ").toStdString();
    const SeenBox& box = boxes_.Boxes().front();
    EXPECT_EQ(box.text, GetParam().message);
    EXPECT_EQ(box.caption, ErrorReport::ProgramTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_TRUE(box.hadOkButton);
    for (int theme = 1; theme <= 5; ++theme)
        EXPECT_EQ(LabelNamed(QStringLiteral("Tema%1").arg(theme))->text(), QStringLiteral("Label"));
    EXPECT_EQ(random.draws, 0) << "no fleet placed";
    EXPECT_TRUE(Forma.isVisible());

    // Where the seed would have put a deck, there is water.
    const Cell deck = CellsHolding(tarvelin::ckDeck).front();
    Click(deck);
    EXPECT_TRUE(SamePicture(CellButton(deck)->Picture(), FilePicture("im/mimo.bmp")));
    EXPECT_EQ(TargetsShown(), 0);
    EXPECT_EQ(QuestionsOwedShown(), 0);

    // With a good file in place, another activation still reads nothing.
    QDir(Folder().Path("que")).removeRecursively();
    Folder().Write("que/vopros.txt", Cp1251Bank());
    Form1.Show();
    Forma.Show();
    EXPECT_EQ(program.activation.Active(), &Forma);
    EXPECT_EQ(LabelNamed("Tema1")->text(), QStringLiteral("Label"));
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableBank,
    ::testing::Values(FileFault{"FileMissing", [](const GameFolder& f) { f.Remove("que/vopros.txt"); }, "File not found."},
                      FileFault{"FolderMissing", [](const GameFolder& f) { QDir(f.Path("que")).removeRecursively(); },
                                "Invalid filename."},
                      FileFault{"NameIsAFolder",
                                [](const GameFolder& f) {
                                    f.Remove("que/vopros.txt");
                                    QDir().mkpath(f.Path("que/vopros.txt"));
                                },
                                "File access denied."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mainwindow_test
