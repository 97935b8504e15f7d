// SPDX-License-Identifier: GPL-3.0-or-later
// The line rules of the question file, checked byte for byte, and when titles are handed on.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "QuestionFolder.h"

namespace questiontest {
namespace {

// One file's raw bytes and the 31 texts a load must give for them. A short file still expects 31
// entries, with empty texts after its last line.
struct LineCase {
    const char* name;
    std::string file;
    std::vector<Text> expected;  // items 1..31 in file order
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

std::vector<Text> With(std::vector<Text> items, std::size_t index, Text text) {
    items[index] = std::move(text);
    return items;
}

// Cycles through the byte values 0 to 255, leaving out the excluded ones, until the length is
// reached. With three bytes excluded a cycle gives 253, so 1000 bytes hold each remaining value at
// least three times. Excluding all 256 values would loop forever.
std::string EveryByteBut(std::size_t length, const std::string& excluded) {
    std::string bytes;
    for (int value = 0; bytes.size() < length; value = (value + 1) % 256)
        if (excluded.find(static_cast<char>(value)) == std::string::npos) bytes += static_cast<char>(value);
    return bytes;
}

std::vector<LineCase> LineCases() {
    const std::vector<Text> named = NamedItems();
    const std::vector<Text> first20(named.begin(), named.begin() + 20);

    std::vector<Text> mixedLines = named;
    std::string mixed;
    for (std::size_t i = 0; i < mixedLines.size(); ++i) mixed += mixedLines[i] + (i % 2 ? "\n" : "\r\n");

    const std::string thousand = EveryByteBut(1000, "\n\r\x1A");
    const std::string pastBuffer(3 * 64 * 1024 + 7, 'x');

    // Line 5 (question 1.4) with one or two Ctrl-Z.
    std::vector<Text> ctrlZLines = named;
    ctrlZLines[4] = std::string("Q1.4a\x1A") + "skipped";
    std::vector<Text> twoCtrlZLines = named;
    // The first Ctrl-Z ends the text "Q1.4a" and the second yields an empty item of its own, while
    // the characters after both are lost. The one physical line thus fills items 5 and 6.
    twoCtrlZLines[4] = std::string("Q1.4a\x1A") + "skipped\x1A" + "also skipped";
    std::vector<Text> shifted = named;  // every later line fills the item after its own
    shifted[4] = "Q1.4a";
    shifted[5] = "";
    // "Q1.5" moves from item 6 to item 7, and so on down to "Q5.5" in item 31. "Prize" would be
    // item 32 and drops out.
    for (std::size_t i = 6; i < shifted.size(); ++i) shifted[i] = named[i - 1];

    // Literals such as "\x1A" "b" are split because b is a hex digit and would otherwise join the
    // escape. The texts with a NUL byte pass their length, 7 with the break and 5 without, since a
    // plain literal would end at the NUL.
    return {
        {"CrLf", Join(named, "\r\n"), named},
        {"Lf", Join(named, "\n"), named},
        {"NoFinalBreak", Join(named, "\r\n", false), named},
        {"MixedBreaks", mixed, named},
        {"LinesAfter31Ignored", Join(named, "\r\n") + "T6\r\nQ6.1\r\n", named},
        {"TwentyLines", Join(first20, "\r\n"), PaddedItems(first20)},
        {"EmptyFile", "", PaddedItems({})},
        {"EmptyLinesGiveEmptyTexts", "\r\n\nT2\r\n", PaddedItems({"", "", "T2"})},
        {"SpacesAndTabsKept", "  two  words  \r\n\tQ\t\r\n", PaddedItems({"  two  words  ", "\tQ\t"})},
        {"LoneCrDropped", "ab\rcd\r\nx\r\r\ny\rz\r", PaddedItems({"abcd", "x", "yz"})},
        {"CrBeforeCtrlZ", "a\r\x1A" "b\nc\n", PaddedItems({"a", "c"})},
        {"ThousandByteLine", "T1\r\n" + thousand + "\r\nQ1.2\r\n", PaddedItems({"T1", thousand, "Q1.2"})},
        {"LineLongerThanReadBuffer", "T1\r\n" + pastBuffer + "\r\nQ1.2", PaddedItems({"T1", pastBuffer, "Q1.2"})},
        {"ByteOrderMarkKept", "\xEF\xBB\xBFT1\r\nQ1.1\r\n", PaddedItems({"\xEF\xBB\xBFT1", "Q1.1"})},
        {"NulAndHighBytesKept", std::string("a\0b\x98\xFF\r\n", 7), PaddedItems({std::string("a\0b\x98\xFF", 5)})},
        {"CtrlZOnce", Join(ctrlZLines, "\r\n"), With(named, 4, "Q1.4a")},
        {"CtrlZTwice", Join(twoCtrlZLines, "\r\n"), shifted},
        {"CtrlZFirstByte", "\x1A" "T1\r\nQ1.1\r\n", PaddedItems({"", "Q1.1"})},
    };
}

// Each case is read with the whole buffer per read and with reads of 1, 2 and 3 bytes, so that
// every break and Ctrl-Z also falls on a buffer boundary.
class LineRules : public QuestionFolderTest,
                  public testing::WithParamInterface<std::tuple<LineCase, std::size_t>> {};

TEST_P(LineRules, FileGivesItems) {
    const auto& [lineCase, chunk] = GetParam();
    WriteBank(lineCase.file);
    FakeCalls fake;
    fake.chunk = chunk;
    QuestionBank bank;
    Loaded loaded;
    bank.LoadQuestions(loaded.Receiver(), fake.Calls());

    const std::vector<Text> items = loaded.Items(bank);
    // Stops the test on a wrong count, because the loop below indexes the expected list by the
    // size of the loaded one.
    ASSERT_EQ(items.size(), lineCase.expected.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i], lineCase.expected[i]) << "line " << i + 1;
    // Five titles are handed on whatever the file's length: even the empty file gives five calls.
    EXPECT_EQ(loaded.themesReceived, (std::vector<int>{1, 2, 3, 4, 5}));
    // One pass: no byte is read twice.
    EXPECT_LE(fake.bytesDelivered, lineCase.file.size());
    EXPECT_EQ(fake.closes, 1);
}

// The 18 files times four chunk sizes make 72 tests. Chunk 0 stands for no limit on a read.
INSTANTIATE_TEST_SUITE_P(, LineRules,
                         testing::Combine(testing::ValuesIn(LineCases()), testing::Values(0, 1, 2, 3)),
                         [](const auto& info) {
                             // Test names must be unique within the suite, so the chunk size is
                             // added, as in "CrLf_Chunk0".
                             return std::string(std::get<0>(info.param).name) + "_Chunk" +
                                    std::to_string(std::get<1>(info.param));
                         });

using QuestionBankLoad = QuestionFolderTest;

TEST_F(QuestionBankLoad, EachTitleIsHandedBeforeItsThemesQuestionsAreRead) {
    WriteBank(Join(NamedItems(), "\r\n"));
    QuestionBank bank;
    std::vector<int> themes;
    std::vector<int> storedWhenCalled;
    std::vector<bool> prizeStoredWhenCalled;
    // The callback looks into the bank while the load is still running, which is the only moment
    // at which the order of storing and handing on can be seen.
    bank.LoadQuestions([&](int theme, const Text&) {
        themes.push_back(theme);
        int stored = 0;
        for (int t = 1; t <= tarvelin::ThemeCount; ++t)
            for (int level = 1; level <= tarvelin::LevelCount; ++level) stored += !bank.Questions[t][level].empty();
        storedWhenCalled.push_back(stored);
        prizeStoredWhenCalled.push_back(!bank.PrizeQuestion.empty());
    });
    EXPECT_EQ(themes, (std::vector<int>{1, 2, 3, 4, 5}));
    // Five questions lie between one title and the next, so the count grows by five per call. When
    // theme 3 is announced, themes 1 and 2 are stored and that makes 10.
    EXPECT_EQ(storedWhenCalled, (std::vector<int>{0, 5, 10, 15, 20}));
    EXPECT_EQ(prizeStoredWhenCalled, std::vector<bool>(5, false));
    EXPECT_EQ(bank.PrizeQuestion, "Prize");
}

TEST_F(QuestionBankLoad, QuestionsGoToThemeAndLevelOfTheirLine) {
    WriteBank(Join(NamedItems(), "\n"));
    QuestionBank bank;
    bank.LoadQuestions([](int, const Text&) {});
    for (int theme = 1; theme <= tarvelin::ThemeCount; ++theme)
        for (int level = 1; level <= tarvelin::LevelCount; ++level)
            EXPECT_EQ(bank.Questions[theme][level], "Q" + std::to_string(theme) + "." + std::to_string(level));
}

TEST_F(QuestionBankLoad, SecondLoadShowsOnlyTheNewFile) {
    WriteBank(Join(NamedItems(), "\r\n"));
    QuestionBank bank;
    bank.LoadQuestions([](int, const Text&) {});
    WriteBank("T1\r\n");
    Loaded loaded;
    bank.LoadQuestions(loaded.Receiver());
    // The first load filled 25 questions and the prize, and the one-line file reaches none of
    // them. They are empty here only if a load clears the bank.
    EXPECT_EQ(loaded.Items(bank), PaddedItems({"T1"}));
}

}  // namespace
}  // namespace questiontest
