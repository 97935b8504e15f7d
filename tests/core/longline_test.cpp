// SPDX-License-Identifier: GPL-3.0-or-later
// Lines longer than the read buffer: each takes memory for itself only, however much of the file
// follows it, and a huge sparse file whose 31 lines are short loads.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <tuple>
#include <vector>

#include "LineReader.h"
#include "QuestionFolder.h"

namespace questiontest {
namespace {

constexpr std::size_t Long = 3 * tarvelin::LineReader::BufferSize + 123;

struct LongCase {
    const char* name;
    std::string file;
    std::size_t item;  // 0-based item that holds the long text
    Text expected;
};
void PrintTo(const LongCase& c, std::ostream* out) { *out << c.name; }

std::string WithItem(std::size_t item, const std::string& text, const std::string& after = "") {
    std::vector<Text> lines = NamedItems();
    lines[item] = text;
    return Join(lines, "\r\n") + after;
}

std::vector<LongCase> LongCases() {
    const std::string x(Long, 'x');
    std::string crs;  // every other byte a CR that is dropped
    for (std::size_t i = 0; i < Long; ++i) crs += i % 2 ? '\r' : 'c';
    const std::string halfOfCrs(Long / 2 + Long % 2, 'c');
    // Lines after the 31st, never read, ten times the long line.
    std::string more;
    while (more.size() < 10 * Long) more += std::string(1000, 'm') + "\r\n";
    std::vector<Text> thirty = NamedItems();
    thirty.pop_back();
    return {
        {"BeforeMuchMoreOfTheFile", WithItem(1, x, more), 1, x},
        {"Title", WithItem(0, x, more), 0, x},
        {"LoneCrsDropped", WithItem(1, crs, more), 1, halfOfCrs},
        {"EndedByCtrlZ", WithItem(2, x + "\x1A" "skipped", more), 2, x},
        {"LastLineToTheEnd", Join(thirty, "\r\n") + x, 30, x},
    };
}

class LongLine : public QuestionFolderTest, public testing::WithParamInterface<std::tuple<LongCase, std::size_t>> {};

TEST_P(LongLine, TakesItsTextAndMemoryForItselfOnly) {
    const auto& [c, chunk] = GetParam();
    WriteBank(c.file);
    FakeCalls fake;
    fake.chunk = chunk;
    QuestionBank bank;
    Loaded loaded;
    bank.LoadQuestions(loaded.Receiver(), fake.Calls());
    const std::vector<Text> items = loaded.Items(bank);
    ASSERT_EQ(items[c.item], c.expected);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (i != c.item) {
            EXPECT_EQ(items[i], NamedItems()[i]) << "item " << i;
        }
    const Text& stored = c.item == 30 ? bank.PrizeQuestion : bank.Questions[1 + c.item / 6][c.item % 6];
    if (c.item % 6 != 0) {  // titles leave the core at once
        EXPECT_LE(stored.capacity(), stored.size() + stored.size() / 8);
    }
    // Each byte reaches the reader once; looking ahead for a line's end does not consume.
    EXPECT_LE(fake.bytesDelivered, c.file.size());
}

INSTANTIATE_TEST_SUITE_P(, LongLine, testing::Combine(testing::ValuesIn(LongCases()), testing::Values(0, 7)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_Chunk" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(QuestionFolderTest, LongLineTakesExactlyTheMemoryOfItsText) {
    const std::string x(Long, 'x');
    WriteBank(WithItem(1, x, std::string(20 * Long, 'z')));
    QuestionBank bank;
    bank.LoadQuestions([](int, const Text&) {});
    EXPECT_EQ(bank.Questions[1][1], x);
    EXPECT_LE(bank.Questions[1][1].capacity(), x.size() + 1);  // the CR of its line break
}

// Holes in a sparse file take no disk; reading one gives zero bytes.
void MakeSparse(const std::string& head, off_t size) {
    WriteBank(head);
    const int fd = ::open("que/vopros.txt", O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

TEST_F(QuestionFolderTest, SparseFileOf24GiBWithShortLinesLoads) {
    constexpr off_t Size = off_t(24) << 30;
    const std::vector<std::string> heads = {
        Join(NamedItems(), "\r\n"),
        // The first line passes the read buffer: its end is looked for, not the file's.
        WithItem(0, std::string(tarvelin::LineReader::BufferSize + 5000, 'T')),
    };
    for (const std::string& head : heads) {
        MakeSparse(head, Size);
        QuestionBank bank;
        Loaded loaded;
        bank.LoadQuestions(loaded.Receiver());
        std::vector<Text> expected = NamedItems();
        expected[0] = head.substr(0, head.find("\r\n"));
        EXPECT_EQ(loaded.Items(bank), expected);
    }
}

}  // namespace
}  // namespace questiontest
