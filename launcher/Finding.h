// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin::launcher {

// What the check of a game folder can find. Errors break the game; warnings let it run but show
// something wrong.
enum class Kind {
    // errors
    NoGameFolder,
    FolderMissing,          // que/ or im/
    QuestionFileUnreadable, // the game's own message
    HugeQuestionFile,       // far larger than any question file: something else under its name
    DocumentFile,           // a word processor's document (RTF, Word, PDF …), not plain text
    ZeroFilledFile,         // zero bytes only, no text: a file that was never written out
    TooFewLines,
    WideEncoding,           // UTF-16 or UTF-32
    WrongEncoding,          // another Cyrillic code page than Windows-1251
    MixedEncoding,          // UTF-8 but for a line or two, so that the game reads it all as Windows-1251
    ExtraLine,              // a line too many in the middle: every later line moved down
    FolderUnreadable,       // que/ or im/ that may not be read
    EmptyTitle,
    EmptyPrize,
    PictureUnreadable,      // missing, unreadable or not a valid BMP
    NoUsableFont,           // no installed font draws the game's Russian letters and digits
    // warnings
    TitleTooWide,
    QuestionTooLong,
    TooManyLines,
    SuspectCharacters,
    StrayEncoding,          // one line in another encoding than the rest of the file
    MissingGlyph,           // a character the game's font draws as a box or not at all
    PictureCropped,
    PictureTooSmall,
    PictureMostlyTransparent,
    EmptyQuestion,          // a level's question left empty: its card comes up blank
};

enum class Severity { Error, Warning };
Severity SeverityOf(Kind kind);

// The kind's name as written here ("TitleTooWide"), for test failures and diagnostics.
std::string_view KindName(Kind kind);
std::ostream& operator<<(std::ostream& out, Kind kind);

// One finding: the file it concerns (relative to the game folder, "" for the folder itself), the
// line of the question file (1-based, 0 for none) and what to tell the teacher (UTF-8).
struct Finding {
    Kind kind;
    std::string file;
    int line = 0;
    std::string message;
};

// Where a line of the question file shows in the game: "тема 2, название", "тема 2, уровень 3",
// "призовой вопрос", or "" past line 31.
std::string LinePlace(int line);

// What stays empty in the game when the question file has only `lines` lines (fewer than 31):
// "тема 4, уровни 2–5; тема 5 целиком; призовой вопрос".
std::string MissingPlaces(int lines);

// One line of the report: "ОШИБКА: que/vopros.txt, строка 7 (тема 2, название): <message>".
std::string FormatFinding(const Finding& finding);

// The report's last line: the game is ready, or how many errors and warnings were found.
std::string SummaryLine(const std::vector<Finding>& findings);

bool HasErrors(const std::vector<Finding>& findings);
// Some finding goes away when the question file is rewritten in Windows-1251 (or UTF-8).
bool ConversionHelps(const std::vector<Finding>& findings);
int CountOf(const std::vector<Finding>& findings, Severity severity);

}  // namespace tarvelin::launcher
