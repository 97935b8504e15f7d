// SPDX-License-Identifier: GPL-3.0-or-later
// Lines longer than anyone can see: the reader keeps the first KeptBytes of each and passes the
// rest without keeping it, so memory stays bounded whatever the file's size, and the lines after
// such a line are read by the usual rules.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "LineReader.h"
#include "QuestionFolder.h"

namespace questiontest {
namespace {

using tarvelin::LineReader;

constexpr std::size_t Kept = LineReader::KeptBytes;

std::string WithItem(std::size_t item, const std::string& text) {
    std::vector<Text> lines = NamedItems();
    lines[item] = text;
    return Join(lines, "\r\n");
}

struct HugeCase {
    const char* name;
    std::string line;  // item 1's line, break excluded
    Text kept;
};
void PrintTo(const HugeCase& c, std::ostream* out) { *out << c.name; }

std::vector<HugeCase> HugeCases() {
    const std::string x(Kept + 5000, 'x');
    std::string crs = std::string(Kept - 1, 'c');  // lone CRs across the bound are dropped
    for (int i = 0; i < 100; ++i) crs += "\rd";
    return {
        {"CutAtTheBound", x, x.substr(0, Kept)},
        {"LoneCrsAcrossTheBound", crs, std::string(Kept - 1, 'c') + "d"},
        {"CtrlZPastTheBound", x + "\x1A" "skipped", x.substr(0, Kept)},
        {"LineBreaksPastTheBoundAreStillFound", x + "\rzz", x.substr(0, Kept)},
    };
}

class HugeLine : public QuestionFolderTest, public testing::WithParamInterface<HugeCase> {};

TEST_P(HugeLine, KeepsTheBoundAndReadsTheNextLinesAsUsual) {
    WriteBank(WithItem(1, GetParam().line));
    for (const std::size_t chunk : {std::size_t{0}, std::size_t{4093}}) {
        FakeCalls fake;
        fake.chunk = chunk;
        QuestionBank bank;
        Loaded loaded;
        bank.LoadQuestions(loaded.Receiver(), fake.Calls());
        std::vector<Text> expected = NamedItems();
        expected[1] = GetParam().kept;
        EXPECT_EQ(loaded.Items(bank), expected) << "chunk " << chunk;
        EXPECT_LE(bank.Questions[1][1].capacity(), Kept + Kept / 8);
    }
}

INSTANTIATE_TEST_SUITE_P(, HugeLine, testing::ValuesIn(HugeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The most this process has held at once, in bytes.
long PeakResident() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}

// A file of `head`, a hole of `hole` bytes (zeros that take no disk), then `tail`.
void MakeSparse(const std::string& head, off_t hole, const std::string& tail) {
    WriteBank(head);
    const int fd = ::open("que/vopros.txt", O_WRONLY);
    ASSERT_GE(fd, 0);
    const off_t at = static_cast<off_t>(head.size()) + hole;
    ASSERT_EQ(::ftruncate(fd, at), 0);
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), at), static_cast<ssize_t>(tail.size()));
    ::close(fd);
}

constexpr off_t GiB = off_t(1) << 30;
// Far below the gigabyte of the line; room for the sanitizers' own memory.
constexpr long MemoryBound = 300L << 20;

TEST_F(QuestionFolderTest, ALineOfAGigabyteInASparseFileLoadsWithinBoundedMemory) {
    std::vector<Text> lines = NamedItems();
    lines[0] = "Тема";  // UTF-8
    const std::string head = lines[0] + "\r\n" + "Q1.1 ";
    lines.erase(lines.begin(), lines.begin() + 2);
    MakeSparse(head, GiB, "\r\n" + Join(lines, "\r\n"));
    QuestionBank bank;
    Loaded loaded;
    bank.LoadQuestions(loaded.Receiver());
    EXPECT_LT(PeakResident(), MemoryBound);
    std::vector<Text> expected = NamedItems();
    expected[0] = "Тема";
    expected[1] = "Q1.1 " + std::string(Kept - 5, '\0');
    EXPECT_EQ(loaded.Items(bank), expected);
    EXPECT_TRUE(bank.Encoding.LooksUtf8());
}

TEST_F(QuestionFolderTest, AFileThatIsAllHoleReadsAsOneLineOfZerosWithinBoundedMemory) {
    MakeSparse("", GiB, "");
    QuestionBank bank;
    Loaded loaded;
    bank.LoadQuestions(loaded.Receiver());
    EXPECT_LT(PeakResident(), MemoryBound);
    std::vector<Text> expected(ItemCount);
    expected[0] = std::string(Kept, '\0');
    EXPECT_EQ(loaded.Items(bank), expected);
    EXPECT_TRUE(bank.Encoding.validUtf8);
}

// A sequence cut by the hole's zero bytes is malformed, as it is when they are read.
TEST_F(QuestionFolderTest, ASequenceCutOffByAHoleIsMalformed) {
    MakeSparse(std::string(Kept, 'a') + "\xD0", GiB, "\xB0\r\n");
    QuestionBank bank;
    bank.LoadQuestions([](int, const Text&) {});
    EXPECT_FALSE(bank.Encoding.validUtf8);
}

}  // namespace
}  // namespace questiontest
