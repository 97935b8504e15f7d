// SPDX-License-Identifier: GPL-3.0-or-later
// The game finds its question file and pictures whatever the letter case of their names, as
// folders made on Windows have them: the exact name first, a clear error when two names differ
// only in case.
#include <QDir>

#include "mainwindow_fixture.h"

using namespace tarvelin;

namespace mainwindow_test {
namespace {

class NamesInAnyCase : public MainWindowTest {
protected:
    void Rename(const char* from, const char* to) {
        ASSERT_TRUE(QDir().rename(Folder().Path(QString::fromLatin1(from)), Folder().Path(QString::fromLatin1(to))))
            << from;
    }
};

TEST_F(NamesInAnyCase, TheGameReadsAndShowsThemAll) {
    UseFolder(FixtureFolder());
    Rename("que/vopros.txt", "que/Vopros.TXT");
    Rename("que", "QUE");
    Rename("im/kor.bmp", "im/KOR.BMP");
    Rename("im/mimo.bmp", "im/Mimo.bmp");
    Rename("im", "Im");
    Start();
    EXPECT_EQ(LabelNamed("Tema1")->text(), BankLines()[0]);
    const Cell deck = CellsHolding(tarvelin::ckDeck).front(), water = CellsHolding(tarvelin::ckWater).front();
    Click(water);  // first: after a deck a question is owed
    Click(deck);
    EXPECT_TRUE(boxes_.Boxes().empty()) << boxes_.Texts().join("; ").toStdString();
    EXPECT_TRUE(SamePicture(CellButton(deck)->Picture(), FilePicture("Im/KOR.BMP")));
    EXPECT_TRUE(SamePicture(CellButton(water)->Picture(), FilePicture("Im/Mimo.bmp")));
}

TEST_F(NamesInAnyCase, TheExactNameComesFirst) {
    UseFolder(FixtureFolder());
    ASSERT_TRUE(QFile::copy(Folder().Path("im/mimo.bmp"), Folder().Path("im/KOR.BMP")));  // another picture
    Start();
    const Cell deck = CellsHolding(tarvelin::ckDeck).front();
    Click(deck);
    EXPECT_TRUE(SamePicture(CellButton(deck)->Picture(), FilePicture("im/kor.bmp")));
    EXPECT_FALSE(SamePicture(CellButton(deck)->Picture(), FilePicture("im/KOR.BMP")));
}

TEST_F(NamesInAnyCase, TwoNamesDifferingOnlyInCaseAreAnErrorNamingBoth) {
    UseFolder(FixtureFolder());
    Rename("im/kor.bmp", "im/Kor.bmp");
    QFile::copy(Folder().Path("im/Kor.bmp"), Folder().Path("im/KOR.BMP"));
    Start();
    Click(CellsHolding(tarvelin::ckDeck).front());
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    EXPECT_TRUE(boxes_.Boxes().front().text.contains(QStringLiteral("im/KOR.BMP, im/Kor.bmp")))
        << boxes_.Boxes().front().text.toStdString();
}

}  // namespace
}  // namespace mainwindow_test
