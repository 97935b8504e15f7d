// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-8 evidence gathered while the question file is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameError.h"
#include "QuestionFolder.h"
#include "Utf8.h"

namespace questiontest {
namespace {

// The multiByte value counts only when valid is true. The test skips it for malformed bytes, so
// its value in those rows has no effect.
struct ScanCase {
    const char* name;
    std::string bytes;
    bool valid;
    bool multiByte;
};
void PrintTo(const ScanCase& c, std::ostream* out) { *out << c.name; }

// The two cut sequences fail at different moments. "SequenceCutByAscii" is malformed as soon as
// the letter arrives, while "SequenceCutByEnd" is a good beginning until the scan is told that
// nothing follows. The letter stands in its own literal because a is a hex digit and would
// lengthen the escape before it.
const std::vector<ScanCase> ScanCases = {
    {"Empty", "", true, false},
    {"Ascii", "Hello, world\r\n", true, false},
    {"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8\xD1\x80\xD0\xBE\xD0\xB4\xD0\xB0", true, true},  // Природа
    {"ByteOrderMarkOnly", "\xEF\xBB\xBF", true, true},
    {"ThreeAndFourBytes", "\xE2\x82\xAC \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", true, true},  // €, 😀, U+10FFFF
    {"Windows1251Cyrillic", "\xCF\xF0\xE8\xF0\xEE\xE4\xE0", false, false},                // Природа
    {"LoneContinuation", "a\x80", false, false},
    {"OverlongTwoBytes", "\xC0\xAF", false, false},
    {"OverlongThreeBytes", "\xE0\x80\xAF", false, false},
    {"OverlongFourBytes", "\xF0\x8F\xBF\xBF", false, false},
    {"Surrogate", "\xED\xA0\x80", false, false},
    {"AboveLastCodePoint", "\xF4\x90\x80\x80", false, false},
    {"NeverALeadByte", "\xF5\x80\x80\x80", false, false},
    {"SequenceCutByAscii", "\xD0" "a", false, false},
    {"SequenceCutByEnd", "ok\xE2\x82", false, false},
    {"ValidThenInvalid", "\xD0\x9F\xCF", false, true},
};

class Utf8Scan : public testing::TestWithParam<ScanCase> {};

TEST_P(Utf8Scan, WholeAndSplitAtEveryByteAgree) {
    const ScanCase& c = GetParam();
    // Both ends are included, so a piece of length 0 is fed first or last as well, and it must
    // change nothing. For the empty case the loop still runs once, with two empty pieces.
    for (std::size_t split = 0; split <= c.bytes.size(); ++split) {
        tarvelin::Utf8Scanner scanner;
        scanner.Feed(c.bytes.data(), split);
        // Continues in the same scanner, which has to remember a sequence left half read by the
        // first piece.
        scanner.Feed(c.bytes.data() + split, c.bytes.size() - split);
        // Must come after the last piece and before the results are asked for: only here does a
        // sequence that is still open become malformed.
        scanner.Finish();
        EXPECT_EQ(scanner.Valid(), c.valid) << "split at " << split;
        // Once malformed, the rest is not looked at; only a valid scan must know about multi-byte.
        if (c.valid) {
            EXPECT_EQ(scanner.MultiByte(), c.multiByte) << "split at " << split;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Utf8Scan, testing::ValuesIn(ScanCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FileCase {
    const char* name;
    std::string file;
    bool looksUtf8;
};
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

const std::string Utf8Title = "\xD0\x9F\xD1\x80\xD0\xB8\xD1\x80\xD0\xBE\xD0\xB4\xD0\xB0";
const std::string Cp1251Title = "\xCF\xF0\xE8\xF0\xEE\xE4\xE0";

std::string ThirtyOneLines(const std::string& first, const std::string& last) {
    std::vector<Text> lines = NamedItems();
    lines.front() = first;
    lines.back() = last;
    return Join(lines, "\r\n");
}

class FileEncoding : public QuestionFolderTest, public testing::WithParamInterface<FileCase> {};

TEST_P(FileEncoding, EvidenceCoversLinesOneTo31) {
    WriteBank(GetParam().file);
    for (const std::size_t chunk : {0, 1}) {
        FakeCalls fake;
        fake.chunk = chunk;
        QuestionBank bank;
        bank.LoadQuestions([](int, const Text&) {}, fake.Calls());
        EXPECT_EQ(bank.Encoding.LooksUtf8(), GetParam().looksUtf8) << "chunk " << chunk;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , FileEncoding,
    testing::Values(FileCase{"Utf8", ThirtyOneLines(Utf8Title, "Prize"), true},
                    FileCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF" + ThirtyOneLines("T1", "Prize"), true},
                    FileCase{"Utf8InPrizeOnly", ThirtyOneLines("T1", Utf8Title), true},
                    FileCase{"Ascii", ThirtyOneLines("T1", "Prize"), false},
                    FileCase{"Windows1251", ThirtyOneLines(Cp1251Title, "Prize"), false},
                    FileCase{"Windows1251InPrizeOnly", ThirtyOneLines(Utf8Title, Cp1251Title), false},
                    FileCase{"MalformedAfterLine31NeverRead", ThirtyOneLines(Utf8Title, "Prize") + Cp1251Title, true},
                    FileCase{"SequenceCutByEndOfFile", Utf8Title + "\r\n\xD0", false},
                    FileCase{"ShortFileInUtf8", Utf8Title + "\r\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

using EncodingWhileLoading = QuestionFolderTest;

TEST_F(EncodingWhileLoading, ReceiverSeesEvidenceOfLinesReadSoFar) {
    // Theme 1's title is ASCII, theme 2's is UTF-8 Cyrillic.
    std::vector<Text> lines = NamedItems();
    lines[6] = Utf8Title;
    WriteBank(Join(lines, "\r\n"));
    QuestionBank bank;
    std::vector<bool> looksUtf8;
    bank.LoadQuestions([&](int, const Text&) { looksUtf8.push_back(bank.Encoding.LooksUtf8()); });
    EXPECT_EQ(looksUtf8, (std::vector<bool>{false, true, true, true, true}));
    EXPECT_TRUE(bank.Encoding.LooksUtf8());
}

TEST_F(EncodingWhileLoading, FailureKeepsEvidenceOfLinesRead) {
    std::vector<Text> lines = NamedItems();
    lines[0] = Utf8Title;
    WriteBank(Join(lines, "\r\n"));
    FakeCalls fake;
    fake.chunk = 1;
    fake.failingRead = static_cast<int>(Utf8Title.size()) + 2 + 1;  // the first byte of line 2
    QuestionBank bank;
    EXPECT_THROW(bank.LoadQuestions([](int, const Text&) {}, fake.Calls()), tarvelin::GameError);
    EXPECT_TRUE(bank.Encoding.LooksUtf8());
}

}  // namespace
}  // namespace questiontest
