// SPDX-License-Identifier: GPL-3.0-or-later
// The game finds its files whatever their letter case, as on the Windows computers game folders
// are made on: the exact name first, a clear error when two names differ only in case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileNames.h"
#include "GameError.h"
#include "QuestionFolder.h"

namespace {

using questiontest::QuestionFolderTest;
using questiontest::WriteFile;
using tarvelin::GameError;
using tarvelin::GameFileName;
using tarvelin::MatchGameFile;

class FileNames : public QuestionFolderTest {};

TEST_F(FileNames, FindsEachNameInAnyLetterCase) {
    const struct {
        std::vector<std::string> present;
        std::string asked, found;
    } cases[] = {
        {{"que/vopros.txt"}, "que/vopros.txt", "que/vopros.txt"},
        {{"que/Vopros.txt"}, "que/vopros.txt", "que/Vopros.txt"},
        {{"QUE/VOPROS.TXT"}, "que/vopros.txt", "QUE/VOPROS.TXT"},
        {{"Im/KOR.BMP"}, "im/kor.bmp", "Im/KOR.BMP"},
        {{"im/1END.bmp"}, "im/1end.bmp", "im/1END.bmp"},
        // The exact name wins over one in other letters beside it.
        {{"im/kor.bmp", "im/KOR.BMP"}, "im/kor.bmp", "im/kor.bmp"},
        // Nothing like it: the name as asked, so that opening it fails as it always did.
        {{"im/kor.bmp.bmp"}, "im/kor.bmp", "im/kor.bmp"},
        {{"que/x.txt"}, "Que/vopros.txt", "Que/vopros.txt"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all("que");
        std::filesystem::remove_all("QUE");
        std::filesystem::remove_all("im");
        std::filesystem::remove_all("Im");
        for (const std::string& file : c.present) WriteFile(file, "x");
        const auto match = MatchGameFile(c.asked);
        EXPECT_EQ(match.path, c.found) << c.present.front();
        EXPECT_TRUE(match.rivals.empty()) << c.present.front();
        EXPECT_EQ(GameFileName(c.asked), c.found);
    }
}

TEST_F(FileNames, TwoNamesDifferingOnlyInCaseAreAnError) {
    WriteFile("im/Kor.bmp", "a");
    WriteFile("im/KOR.BMP", "b");
    const auto match = MatchGameFile("im/kor.bmp");
    EXPECT_EQ(match.rivals, (std::vector<std::string>{"im/KOR.BMP", "im/Kor.bmp"}));
    try {
        GameFileName("im/kor.bmp");
        FAIL() << "no error";
    } catch (const GameError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("im/KOR.BMP, im/Kor.bmp"), std::string::npos) << message;
        EXPECT_NE(message.find("im/kor.bmp"), std::string::npos) << message;
    }
}

TEST_F(FileNames, TheGameReadsAQuestionFileInAnyLetterCase) {
    std::string bytes;
    for (int line = 1; line <= questiontest::ItemCount; ++line) bytes += "line " + std::to_string(line) + "\r\n";
    WriteFile("Que/VOPROS.txt", bytes);
    tarvelin::QuestionBank bank;
    std::vector<std::string> titles;
    bank.LoadQuestions([&titles](int, const tarvelin::Text& title) { titles.push_back(title); });
    EXPECT_EQ(titles, (std::vector<std::string>{"line 1", "line 7", "line 13", "line 19", "line 25"}));
    EXPECT_EQ(bank.PrizeQuestion, "line 31");
}

TEST_F(FileNames, TheGameNamesBothFilesWhenItCannotChoose) {
    WriteFile("que/Vopros.txt", "a");
    WriteFile("que/VOPROS.TXT", "b");
    tarvelin::QuestionBank bank;
    EXPECT_THROW(bank.LoadQuestions([](int, const tarvelin::Text&) {}), GameError);
}

}  // namespace
