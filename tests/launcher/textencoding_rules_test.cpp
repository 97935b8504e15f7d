// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding verdict on question files nobody on this project typed in that encoding: the
// sample game's file, texts of our own and Ukrainian and Belarusian lines from Debian's
// translation catalogues, each saved by iconv in every encoding a teacher's editor may use
// (tools/encoding-corpus.sh), and files mixed line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "TextEncoding.h"

namespace tarvelin::launcher {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_TRUE(in.good() || in.eof()) << path;
    return bytes.str();
}

std::string Corpus(const std::string& name) { return ReadFile(TARVELIN_ENCODINGS_DIR "/" + name); }

struct CorpusCase {
    const char* file;
    Charset written;  // what the verdict must say
};

// Shown right: Windows-1251 and UTF-8, with or without a mark. Every other encoding is wrong as
// a whole and must be named.
const CorpusCase CorpusCases[] = {
    {"sample.cp1251.txt", Charset::Windows1251},     {"ru.cp1251.txt", Charset::Windows1251},
    {"uk.cp1251.txt", Charset::Windows1251},         {"be.cp1251.txt", Charset::Windows1251},
    {"sample.utf-8.txt", Charset::Utf8},             {"sample.utf-8-bom.txt", Charset::Utf8},
    {"ru.utf-8.txt", Charset::Utf8},                 {"uk.utf-8.txt", Charset::Utf8},
    {"be.utf-8.txt", Charset::Utf8},                 {"sample.koi8-r.txt", Charset::Koi8},
    {"ru.koi8-r.txt", Charset::Koi8},                {"uk.koi8-u.txt", Charset::Koi8},
    {"be.koi8-u.txt", Charset::Koi8},                {"sample.iso-8859-5.txt", Charset::Iso88595},
    {"ru.iso-8859-5.txt", Charset::Iso88595},        {"uk.iso-8859-5.txt", Charset::Iso88595},
    {"be.iso-8859-5.txt", Charset::Iso88595},        {"sample.maccyrillic.txt", Charset::MacCyrillic},
    {"ru.maccyrillic.txt", Charset::MacCyrillic},    {"uk.maccyrillic.txt", Charset::MacCyrillic},
    {"be.maccyrillic.txt", Charset::MacCyrillic},    {"sample.cp866.txt", Charset::Ibm866},
    {"ru.cp866.txt", Charset::Ibm866},               {"uk.cp866.txt", Charset::Ibm866},
    {"be.cp866.txt", Charset::Ibm866},               {"sample.cp855.txt", Charset::Ibm855},
    {"ru.cp855.txt", Charset::Ibm855},               {"uk.cp855.txt", Charset::Ibm855},
    {"sample.utf-16le.txt", Charset::Utf16LE},       {"ru.utf-16le.txt", Charset::Utf16LE},
    {"uk.utf-16le.txt", Charset::Utf16LE},           {"be.utf-16le.txt", Charset::Utf16LE},
    {"sample.utf-16be.txt", Charset::Utf16BE},       {"ru.utf-16be.txt", Charset::Utf16BE},
    {"uk.utf-16be.txt", Charset::Utf16BE},           {"be.utf-16be.txt", Charset::Utf16BE},
};

TEST(EncodingVerdict, NamesTheEncodingOfEveryCorpusFile) {
    for (const CorpusCase& c : CorpusCases) {
        const EncodingVerdict verdict = DetectEncoding(Corpus(c.file));
        EXPECT_EQ(verdict.file, c.written) << c.file << ": " << CharsetName(verdict.file);
        const bool right = c.written == Charset::Windows1251 || c.written == Charset::Utf8;
        EXPECT_EQ(verdict.ShowsRight(), right) << c.file;
        EXPECT_EQ(verdict.WrongAsAWhole(), !right) << c.file;
        EXPECT_TRUE(verdict.strays.empty()) << c.file << ": line " << verdict.strays.front().line;
    }
}

// The sample's lines, each with its LF.
std::vector<std::string> SampleLines(const char* file) {
    std::vector<std::string> lines;
    std::istringstream in(Corpus(file));
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    return lines;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line;
    return bytes;
}

TEST(EncodingVerdict, NamesTheOneLineOfAMixedFile) {
    const std::vector<std::string> utf8 = SampleLines("sample.utf-8.txt"), windows = SampleLines("sample.cp1251.txt"),
                                   dos = SampleLines("sample.cp866.txt");
    const struct {
        const char* name;
        std::vector<std::string> lines;
        Charset file;
        std::vector<StrayLine> strays;
        bool wholeWrong;
    } cases[] = {
        // One line pasted from a Windows-1251 file: the game reads all of it as Windows-1251.
        {"Utf8WithOneWindowsLine",
         [&] { auto l = utf8; l[11] = windows[11]; return l; }(), Charset::Utf8, {{12, Charset::Windows1251}}, true},
        {"Utf8WithTwoWindowsLines",
         [&] { auto l = utf8; l[0] = windows[0]; l[30] = windows[30]; return l; }(), Charset::Utf8,
         {{1, Charset::Windows1251}, {31, Charset::Windows1251}}, true},
        // One line pasted from a UTF-8 text: only that line shows wrong.
        // A UTF-8 line damaged by a few bytes that are not UTF-8 is no Windows-1251 line.
        {"Utf8WithOneDamagedLine",
         [&] { auto l = utf8; l[13].insert(6, "\xA3\x04"); return l; }(), Charset::Utf8, {{14, Charset::Utf8}}, true},
        {"WindowsWithOneUtf8Line",
         [&] { auto l = windows; l[10] = utf8[10]; return l; }(), Charset::Windows1251, {{11, Charset::Utf8}}, false},
        {"WindowsWithOneDosLine",
         [&] { auto l = windows; l[13] = dos[13]; return l; }(), Charset::Windows1251, {{14, Charset::Ibm866}}, false},
    };
    for (const auto& c : cases) {
        const EncodingVerdict verdict = DetectEncoding(Join(c.lines));
        EXPECT_EQ(verdict.file, c.file) << c.name;
        EXPECT_EQ(verdict.strays, c.strays) << c.name;
        EXPECT_FALSE(verdict.ShowsRight()) << c.name;
        EXPECT_EQ(verdict.WrongAsAWhole(), c.wholeWrong) << c.name;
    }
}

int HighBytes(const std::string& line) {
    int high = 0;
    for (const char c : line) high += static_cast<unsigned char>(c) >= 0x80;
    return high;
}

// Where the text after a line's n-th blank starts.
std::size_t AfterBlanks(const std::string& line, std::size_t blanks) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < blanks; ++i) at = line.find(' ', at) + 1;
    return at;
}

// Whether a UTF-8 text has a word of three Cyrillic letters or more (six bytes of them).
bool HasLongWord(const std::string& text) {
    std::istringstream words(text);
    for (std::string word; words >> word;)
        if (std::count_if(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) >= 6)
            return true;
    return false;
}

// Every question of the sample and of the Russian, Ukrainian and Belarusian texts, its first half
// pasted from UTF-8 into the Windows-1251 file, is found as a line with a part in UTF-8 (where that
// half holds a word, not only short ones, and the other half holds letters: else the line is all
// UTF-8); the rest of the file stays Windows-1251, and only that part shows wrong.
TEST(EncodingVerdict, FindsTheUtf8PartOfALineAndNoOther) {
    for (const char* text : {"sample", "ru", "uk", "be"}) {
        const std::vector<std::string> windows = SampleLines((std::string(text) + ".cp1251.txt").c_str()),
                                       utf8 = SampleLines((std::string(text) + ".utf-8.txt").c_str());
        int tried = 0;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            const auto blanks = static_cast<std::size_t>(std::count(windows[i].begin(), windows[i].end(), ' '));
            const std::size_t pasted = AfterBlanks(utf8[i], blanks / 2);
            const std::string rest = windows[i].substr(AfterBlanks(windows[i], blanks / 2));
            if (blanks < 4 || !HasLongWord(utf8[i].substr(0, pasted)) || HighBytes(rest) == 0) continue;
            auto lines = windows;
            lines[i] = utf8[i].substr(0, pasted) + rest;
            const EncodingVerdict verdict = DetectEncoding(Join(lines));
            const int line = static_cast<int>(i) + 1;
            EXPECT_EQ(verdict.file, Charset::Windows1251) << text << ", line " << line;
            EXPECT_EQ(verdict.strays, (std::vector<StrayLine>{{line, Charset::Utf8, true}})) << text << ", line " << line;
            EXPECT_FALSE(verdict.ShowsRight());
            EXPECT_FALSE(verdict.WrongAsAWhole());
            // The part found is what was pasted, and nothing of the Windows-1251 rest but blanks
            // and Latin.
            const std::vector<ByteSpan> parts = Utf8Stretches(lines[i]);
            ASSERT_EQ(parts.size(), 1u) << text << ", line " << line;
            EXPECT_EQ(parts[0].begin, 0u);
            EXPECT_GE(parts[0].end, pasted) << text << ", line " << line;
            const std::string beyond = lines[i].substr(pasted, parts[0].end - pasted);
            EXPECT_EQ(HighBytes(beyond), 0) << text << ", line " << line << ": " << lines[i];
            ++tried;
        }
        EXPECT_GE(tried, 10) << text;
    }
}

// Windows-1251 text that happens to hold valid UTF-8 pairs (С» is D1 BB, РЁ is D0 A8) has no
// UTF-8 part.
TEST(EncodingVerdict, WindowsTextWithPairsThatAreUtf8IsNoUtf8Part) {
    for (const char* line : {"Àãåíòñòâî «ÒÀÑÑ» ñîîáùàåò",
                             "ÂÅÐÑÈß Ð¨ Ñ» Ð¸òàê"})
        EXPECT_TRUE(Utf8Stretches(line).empty()) << line;
}

// Each line of a DOS file pasted alone into a Windows-1251 file is found, and no line of a
// Windows-1251 file is taken for DOS. A title of a word or two is too little to tell: in DOS,
// «Числа» has only bytes that Windows-1251 reads as a dash, Ё, «, a blank and б.
TEST(EncodingVerdict, FindsEveryDosLineAndNoOther) {
    for (const char* text : {"sample", "ru", "uk", "be"}) {
        const std::vector<std::string> windows = SampleLines((std::string(text) + ".cp1251.txt").c_str()),
                                       dos = SampleLines((std::string(text) + ".cp866.txt").c_str());
        EXPECT_TRUE(DetectEncoding(Join(windows)).strays.empty()) << text;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (HighBytes(dos[i]) < 12) continue;
            auto lines = windows;
            lines[i] = dos[i];
            const EncodingVerdict verdict = DetectEncoding(Join(lines));
            EXPECT_EQ(verdict.strays, (std::vector<StrayLine>{{static_cast<int>(i) + 1, Charset::Ibm866}}))
                << text << ", line " << i + 1 << ", file " << CharsetName(verdict.file);
        }
    }
}

TEST(EncodingVerdict, ShortAndSmallFiles) {
    const struct {
        const char* name;
        std::string bytes;
        Charset file;
        bool right;
    } cases[] = {
        {"Empty", "", Charset::Ascii, true},
        {"Latin", "Who?\r\nWhere?\r\nWhen?\r\n", Charset::Ascii, true},
        // Ukrainian and Belarusian letters are letters, not DOS's signs.
        {"UkrainianTitles1251", "\xB2\xBA\xF0\xE0\xF0\xF5\xB3\xFF\r\n\xCA\xB3\xF0\xE0\xA2\xED\xB3\xEA\r\n", Charset::Windows1251,
         true},
        // Titles only, of a few letters each, in DOS's 866: «Растим», «Правила».
        {"ShortDosTitles", "\x90\xA0\xE1\xE2\xA8\xAC\r\n\x8F\xE0\xA0\xA2\xA8\xAB\xA0\r\n", Charset::Ibm866, false},
        // Signs Windows-1251 has between 0x80 and 0xBF, the same one again and again: no DOS line.
        {"RowOfOneSign", "\xCF\xF0\xE8\xF0\xEE\xE4\xE0 \xA4\xA4\xA4\xA4\xA4\xA4 \xA7\xA7\xA7\xA7\r\n", Charset::Windows1251, true},
        {"Utf16WithoutAnyLetter", std::string("1\0\r\0\n\0002\0\r\0\n\0", 12), Charset::Utf16LE, false},
    };
    for (const auto& c : cases) {
        const EncodingVerdict verdict = DetectEncoding(c.bytes);
        EXPECT_EQ(verdict.file, c.file) << c.name << ": " << CharsetName(verdict.file);
        EXPECT_EQ(verdict.ShowsRight(), c.right) << c.name;
    }
}

}  // namespace
}  // namespace tarvelin::launcher
