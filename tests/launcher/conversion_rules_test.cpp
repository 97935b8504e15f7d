// SPDX-License-Identifier: GPL-3.0-or-later
// Rewriting the question file for the game: the text the teacher meant, in Windows-1251 (UTF-8
// where it must), the original kept beside it, never a lost file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Conversion.h"
#include "Recode.h"
#include "TextEncoding.h"

namespace tarvelin::launcher {
namespace {

namespace fs = std::filesystem;
using Outcome = ConversionResult::Outcome;

// Binary mode keeps every byte, line ends included, as the comparisons below need. A file that
// cannot be opened gives an empty string, not an exception.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Makes the parent folder first, so a test can write "que/vopros.txt" straight into an empty game
// folder or after removing "que".
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Corpus(const std::string& name) { return ReadFile(fs::path(TARVELIN_ENCODINGS_DIR) / name); }
// Read during static initialization, before any SetUp changes the working directory.
const std::string Sample = ReadFile(TARVELIN_SAMPLE_DIR "/que/vopros.txt");

// The names directly inside the folder, hidden ones too, so a leftover temporary file shows up. A
// set makes the comparison independent of the order in which the directory lists them.
std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A fresh game folder as the working directory.
class Conversion : public testing::Test {
protected:
    void SetUp() override {
        // Remembered before the change of folder, for TearDown to go back to.
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "conversion-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the pattern must be writable and holds
        // the real path only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // ConvertQuestionFile takes no path: it works on the current folder, and so do the
        // relative paths in the tests.
        fs::current_path(folder_);
    }
    void TearDown() override {
        // Step out before deleting; otherwise the process would stand in a removed folder and the
        // next SetUp could not ask for its current path.
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }
    fs::path folder_;
    fs::path previous_;
};

// The encoding each corpus file was written in, by its name ("uk.koi8-u.txt": KOI8-U).
std::string WrittenIn(const std::string& file) {
    // The encoding is what stands between the first and the last dot. In "uk.koi8-u.txt" the dots
    // are at 2 and 9, so 9 - 2 - 1 = 6 characters are taken from position 3: "koi8-u".
    const std::size_t dot = file.find('.');
    return file.substr(dot + 1, file.rfind('.') - dot - 1);
}

TEST_F(Conversion, EveryWrongEncodingComesOutAsTheTextMeant) {
    for (const char* file : {"sample.koi8-r.txt", "ru.koi8-r.txt", "uk.koi8-u.txt", "be.koi8-u.txt",
                             "sample.iso-8859-5.txt", "uk.iso-8859-5.txt", "sample.maccyrillic.txt",
                             "be.maccyrillic.txt", "sample.cp866.txt", "uk.cp866.txt", "sample.cp855.txt",
                             "ru.cp855.txt", "sample.utf-16le.txt", "be.utf-16le.txt", "sample.utf-16be.txt",
                             "uk.utf-16be.txt"}) {
        // Every file starts with a clean folder; a backup left from the previous round would push
        // the next one to another name and fail the check for ".bak".
        fs::remove_all("que");
        const std::string original = Corpus(file);
        WriteFile("que/vopros.txt", original);
        const ConversionResult result = ConvertQuestionFile();
        ASSERT_EQ(result.outcome, Outcome::Converted) << file << ": " << result.message;
        EXPECT_EQ(result.backup, "que/vopros.txt.bak") << file;
        EXPECT_EQ(ReadFile("que/vopros.txt.bak"), original) << file;
        const std::string converted = ReadFile("que/vopros.txt");
        // The result goes through the detector again: it must be recognized as Windows-1251 and
        // also as something the game shows correctly.
        const EncodingVerdict verdict = DetectEncoding(converted);
        EXPECT_EQ(verdict.file, Charset::Windows1251) << file;
        EXPECT_TRUE(verdict.ShowsRight()) << file;
        // Read back by an independent way: the text as its own encoding has it, in UTF-8.
        std::string meant = *Iconv(original, WrittenIn(file) == "koi8-r" ? "KOI8-R" : WrittenIn(file).c_str(), "UTF-8");
        // A byte order mark in a UTF-16 source can survive as these three UTF-8 bytes. It is no
        // part of the text and has no Windows-1251 form, so it is dropped before comparing.
        if (meant.rfind("\xEF\xBB\xBF", 0) == 0) meant.erase(0, 3);
        EXPECT_EQ(*Iconv(converted, "CP1251", "UTF-8"), meant) << file;
        // Nothing lost on the way: the sample's own file again, byte for byte.
        if (std::string(file) == "sample.utf-16le.txt" || std::string(file) == "sample.maccyrillic.txt") {
            EXPECT_EQ(converted, Sample) << file;
        }
        // The exact set of names also proves that no temporary file stays behind.
        EXPECT_EQ(Entries("que"), (std::set<std::string>{"vopros.txt", "vopros.txt.bak"})) << file;
    }
}

TEST_F(Conversion, CharactersWithoutAWindowsFormMakeItUtf8AndAreNamed) {
    // The sign × is missing from Windows-1251, so one such character decides the encoding of the
    // whole file.
    WriteFile("que/vopros.txt", Corpus("ru.utf-16le.txt"));  // 7 × 8
    const ConversionResult result = ConvertQuestionFile();
    ASSERT_EQ(result.outcome, Outcome::Converted) << result.message;
    EXPECT_EQ(ReadFile("que/vopros.txt"), Corpus("ru.utf-8.txt"));
    EXPECT_NE(result.message.find("в UTF-8"), std::string::npos) << result.message;
    // The message must show the character itself, so that the teacher can find what forced UTF-8.
    EXPECT_NE(result.message.find("×"), std::string::npos) << result.message;
}

TEST_F(Conversion, AMixedFileComesOutInOneEncoding) {
    // UTF-8 with line 12 pasted from a Windows-1251 file.
    std::istringstream utf8(Corpus("sample.utf-8.txt")), windows(Sample);
    std::string bytes, a, b;
    // Both streams advance together, so a and b are the same line in two encodings. getline
    // removes only "\n", which is put back; a "\r" stays in the line.
    for (int line = 1; std::getline(utf8, a) && std::getline(windows, b); ++line) bytes += (line == 12 ? b : a) + "\n";
    WriteFile("que/vopros.txt", bytes);
    const ConversionResult result = ConvertQuestionFile();
    ASSERT_EQ(result.outcome, Outcome::Converted);
    EXPECT_EQ(ReadFile("que/vopros.txt"), Sample);
    // rfind with position 0 tests for a prefix: the message must begin with this sentence, and
    // more may follow it.
    EXPECT_EQ(result.message.rfind("файл перекодирован из UTF-8 в Windows-1251; строка 12 уже была в Windows-1251", 0), 0u)
        << result.message;
}

// Lines 1 to 31 of a corpus file, each with its end.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    // Splits the whole input at "\n" and puts it back, leaving a "\r" where it was. A last line
    // without an end would gain one; empty input gives no lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    return lines;
}

// A Windows-1251 file keeps its encoding: the message names the lines that were rewritten and
// what they were in, never a conversion "from Windows-1251 to Windows-1251".
TEST_F(Conversion, AWindowsFileWithStrayLinesSaysWhichLinesWereRewritten) {
    const std::vector<std::string> windows = LinesOf(Sample), dos = LinesOf(Corpus("sample.cp866.txt")),
                                   utf8 = LinesOf(Corpus("sample.utf-8.txt"));
    std::string bytes;
    for (std::size_t i = 0; i < windows.size(); ++i) bytes += i == 6 || i == 10 ? dos[i] : i == 8 ? utf8[i] : windows[i];
    WriteFile("que/vopros.txt", bytes);
    const ConversionResult result = ConvertQuestionFile();
    ASSERT_EQ(result.outcome, Outcome::Converted) << result.message;
    EXPECT_EQ(ReadFile("que/vopros.txt"), Sample);
    // Lines from one encoding are named together, with the plural "строки" for 7 and 11 and the
    // singular "строка" for 9.
    for (const char* part : {"строки 7, 11 — из DOS (866)", "строка 9 — из UTF-8", "теперь весь файл записан в Windows-1251",
                             "que/vopros.txt.bak"})
        EXPECT_NE(result.message.find(part), std::string::npos) << part << " in: " << result.message;
    // Only the preposition differs: "в Windows-1251" is required above, "из Windows-1251" is
    // forbidden here.
    EXPECT_EQ(result.message.find("из Windows-1251"), std::string::npos) << result.message;
}

// A line whose first words were pasted from a UTF-8 text comes out whole in Windows-1251.
TEST_F(Conversion, ALineWithAPartInUtf8ComesOutWhole) {
    std::vector<std::string> lines = LinesOf(Sample);
    const std::vector<std::string> utf8 = LinesOf(Corpus("sample.utf-8.txt"));
    const std::size_t windowsBlank = lines[8].find(' ', lines[8].find(' ') + 1), utf8Blank = utf8[8].find(' ', utf8[8].find(' ') + 1);
    // The UTF-8 part stops before its blank and the Windows-1251 part starts with its own, so the
    // blank is neither lost nor doubled.
    lines[8] = utf8[8].substr(0, utf8Blank) + lines[8].substr(windowsBlank);
    std::string bytes;
    for (const std::string& line : lines) bytes += line;
    WriteFile("que/vopros.txt", bytes);
    const ConversionResult result = ConvertQuestionFile();
    ASSERT_EQ(result.outcome, Outcome::Converted) << result.message;
    EXPECT_EQ(ReadFile("que/vopros.txt"), Sample);
    EXPECT_NE(result.message.find("часть строки 9 — из UTF-8"), std::string::npos) << result.message;
}

TEST_F(Conversion, KeepsEveryLineEnd) {
    // Four lines with different ends: "\r\n", "\n", an empty line, and "\r\r\n". Normalizing any
    // of them would change the file beyond its letters.
    const std::string text = "\xF0\xD2\xC9\xD2\xCF\xC4\xC1\r\n\xEB\xCF\xD3\xCD\xCF\xD3\n\n\xFA\xC5\xCD\xCC\xD1\r\r\n";  // KOI8-R
    WriteFile("que/vopros.txt", text);
    ASSERT_EQ(ConvertQuestionFile().outcome, Outcome::Converted);
    // Only the letter bytes differ from the input: the first letter goes from F0 to CF, while F0
    // now stands for another letter, the second.
    EXPECT_EQ(ReadFile("que/vopros.txt"), "\xCF\xF0\xE8\xF0\xEE\xE4\xE0\r\n\xCA\xEE\xF1\xEC\xEE\xF1\n\n\xC7\xE5\xEC\xEB\xFF\r\r\n");
}

TEST_F(Conversion, NothingToDoForAFileTheGameShowsRight) {
    // Windows-1251 in three languages, and UTF-8 both without and with a byte order mark: the game
    // reads all of these as they are.
    for (const char* file : {"sample.cp1251.txt", "uk.cp1251.txt", "be.cp1251.txt", "be.utf-8.txt", "sample.utf-8-bom.txt"}) {
        fs::remove_all("que");
        WriteFile("que/vopros.txt", Corpus(file));
        const ConversionResult result = ConvertQuestionFile();
        EXPECT_EQ(result.outcome, Outcome::NotNeeded) << file << ": " << result.message;
        EXPECT_EQ(ReadFile("que/vopros.txt"), Corpus(file)) << file;
        // No backup either, since nothing was rewritten.
        EXPECT_EQ(Entries("que"), (std::set<std::string>{"vopros.txt"})) << file;
    }
}

// With ".bak" and ".bak2" taken, the backup must go to ".bak3". The message must give that name
// too, or the user would look for the original in an older backup.
TEST_F(Conversion, NeverOverwritesABackup) {
    WriteFile("que/vopros.txt.bak", "the first backup");
    WriteFile("que/vopros.txt.bak2", "the second backup");
    const std::string original = Corpus("sample.koi8-r.txt");
    WriteFile("que/vopros.txt", original);
    const ConversionResult result = ConvertQuestionFile();
    ASSERT_EQ(result.outcome, Outcome::Converted);
    EXPECT_EQ(result.backup, "que/vopros.txt.bak3");
    EXPECT_NE(result.message.find("que/vopros.txt.bak3"), std::string::npos) << result.message;
    EXPECT_EQ(ReadFile("que/vopros.txt.bak"), "the first backup");
    EXPECT_EQ(ReadFile("que/vopros.txt.bak2"), "the second backup");
    EXPECT_EQ(ReadFile("que/vopros.txt.bak3"), original);
}

TEST_F(Conversion, FindsTheFileInAnyLetterCase) {
    // The file is rewritten under the name it has on disk, and the backup's name is built from
    // that spelling, not from "que/vopros.txt".
    WriteFile("Que/Vopros.TXT", Corpus("sample.maccyrillic.txt"));
    const ConversionResult result = ConvertQuestionFile();
    ASSERT_EQ(result.outcome, Outcome::Converted) << result.message;
    EXPECT_EQ(ReadFile("Que/Vopros.TXT"), Sample);
    EXPECT_EQ(ReadFile("Que/Vopros.TXT.bak"), Corpus("sample.maccyrillic.txt"));
}

// A write that fails half-way (here the file size limit; a full disk alike) leaves the folder as
// it was: the original untouched, no backup, no temporary file. Mac's code page has ≠, which
// Windows-1251 has not: the new file is in UTF-8, twice the original's size, and fails after the
// backup has been written.
TEST_F(Conversion, AFailedWriteLeavesTheOriginalExactly) {
    const std::string original = *Iconv(Corpus("sample.utf-8.txt") + "2 \u2260 3\r\n", "UTF-8", "MACCYRILLIC");
    WriteFile("que/vopros.txt", original);
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write over the limit returns an error instead of killing the test. 0
    // refuses the first byte, 100 stops a write part-way, and the original's size plus 10 has room
    // for the backup but not for the larger new file.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{100}, static_cast<rlim_t>(original.size() + 10)}) {
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Only the soft limit is lowered, as a process may raise that again up to the hard limit
        // without privileges.
        small.rlim_cur = limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const ConversionResult result = ConvertQuestionFile();
        // Restored before the checks, so that test output going to a file does not meet the limit
        // as well.
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        EXPECT_EQ(result.outcome, Outcome::Failed) << limit;
        EXPECT_NE(result.message.find("прежний файл не изменился"), std::string::npos) << result.message;
        // The next limit depends on this too: the original is written only once, before the loop.
        EXPECT_EQ(ReadFile("que/vopros.txt"), original) << limit;
        EXPECT_EQ(Entries("que"), (std::set<std::string>{"vopros.txt"})) << limit;
    }
}

TEST_F(Conversion, NeverWritesThroughALink) {
    const std::string original = Corpus("sample.koi8-r.txt");
    WriteFile("elsewhere/vopros.txt", original);
    fs::create_directories("que");
    // A relative link target is resolved from the folder that holds the link, here "que", hence
    // the "..".
    fs::create_symlink("../elsewhere/vopros.txt", "que/vopros.txt");
    ConversionResult result = ConvertQuestionFile();
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_NE(result.message.find("ссылка"), std::string::npos) << result.message;
    EXPECT_EQ(ReadFile("elsewhere/vopros.txt"), original);
    // A backup or temporary file created behind the link would show here.
    EXPECT_EQ(Entries("elsewhere"), (std::set<std::string>{"vopros.txt"}));

    // Second case: the file is an ordinary one, but its folder is the link. remove_all deletes the
    // link in "que" itself and leaves its target alone.
    fs::remove_all("que");
    fs::create_directory_symlink("elsewhere", "que");
    result = ConvertQuestionFile();
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_NE(result.message.find("ссылка"), std::string::npos) << result.message;
    EXPECT_EQ(Entries("elsewhere"), (std::set<std::string>{"vopros.txt"}));
}

TEST_F(Conversion, AFileOfZeroBytesIsNoTextToConvert) {
    const std::string zeros(3000, '\0');
    WriteFile("que/vopros.txt", zeros);
    const ConversionResult result = ConvertQuestionFile();
    // Failed, not NotNeeded: a file without text must not be reported as one that is already
    // right.
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_NE(result.message.find("только нулевые байты"), std::string::npos) << result.message;
    EXPECT_EQ(ReadFile("que/vopros.txt"), zeros);
    EXPECT_EQ(Entries("que"), (std::set<std::string>{"vopros.txt"})) << "no backup of nothing";
}

TEST_F(Conversion, NoFileNoConversion) {
    // Here even the folder "que" is missing; the second call finds the folder but no file in it.
    // Both end as a Failed result.
    EXPECT_EQ(ConvertQuestionFile().outcome, Outcome::Failed);
    fs::create_directories("que");
    const ConversionResult result = ConvertQuestionFile();
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_NE(result.message.find("нет файла"), std::string::npos) << result.message;
}

}  // namespace
}  // namespace tarvelin::launcher
