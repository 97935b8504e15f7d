// SPDX-License-Identifier: GPL-3.0-or-later
#include "Finding.h"

#include <algorithm>
#include <ostream>

#include "QuestionLines.h"

namespace tarvelin::launcher {

// Every kind is listed, none by default: a kind added later does not compile until it is placed.
Severity SeverityOf(Kind kind) {
    switch (kind) {
        case Kind::NoGameFolder:
        case Kind::FolderMissing:
        case Kind::QuestionFileUnreadable:
        case Kind::HugeQuestionFile:
        case Kind::DocumentFile:
        case Kind::ZeroFilledFile:
        case Kind::TooFewLines:
        case Kind::WideEncoding:
        case Kind::WrongEncoding:
        case Kind::MixedEncoding:
        case Kind::ExtraLine:
        case Kind::FolderUnreadable:
        case Kind::EmptyTitle:
        case Kind::EmptyPrize:
        case Kind::PictureUnreadable:
        // An Error makes HasErrors true and SummaryLine call the game not ready.
        case Kind::NoUsableFont: return Severity::Error;
        case Kind::TitleTooWide:
        case Kind::QuestionTooLong:
        case Kind::TooManyLines:
        case Kind::SuspectCharacters:
        case Kind::StrayEncoding:
        case Kind::MissingGlyph:
        case Kind::PictureCropped:
        case Kind::PictureTooSmall:
        case Kind::PictureMostlyTransparent:
        // A Warning is counted and shown but does not keep the game from being called ready to
        // start.
        case Kind::EmptyQuestion: return Severity::Warning;
    }
    return Severity::Error;  // a value outside the enum: the safe side
}

// The views point to string literals, so they stay valid for the whole run. The switch has no
// default, as in SeverityOf, and a new kind needs its name here too.
std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::NoGameFolder: return "NoGameFolder";
        case Kind::FolderMissing: return "FolderMissing";
        case Kind::QuestionFileUnreadable: return "QuestionFileUnreadable";
        case Kind::HugeQuestionFile: return "HugeQuestionFile";
        case Kind::DocumentFile: return "DocumentFile";
        case Kind::ZeroFilledFile: return "ZeroFilledFile";
        case Kind::TooFewLines: return "TooFewLines";
        case Kind::WideEncoding: return "WideEncoding";
        case Kind::WrongEncoding: return "WrongEncoding";
        case Kind::MixedEncoding: return "MixedEncoding";
        case Kind::ExtraLine: return "ExtraLine";
        case Kind::FolderUnreadable: return "FolderUnreadable";
        case Kind::EmptyTitle: return "EmptyTitle";
        case Kind::EmptyPrize: return "EmptyPrize";
        case Kind::PictureUnreadable: return "PictureUnreadable";
        case Kind::NoUsableFont: return "NoUsableFont";
        case Kind::TitleTooWide: return "TitleTooWide";
        case Kind::QuestionTooLong: return "QuestionTooLong";
        case Kind::TooManyLines: return "TooManyLines";
        case Kind::SuspectCharacters: return "SuspectCharacters";
        case Kind::StrayEncoding: return "StrayEncoding";
        case Kind::MissingGlyph: return "MissingGlyph";
        case Kind::PictureCropped: return "PictureCropped";
        case Kind::PictureTooSmall: return "PictureTooSmall";
        case Kind::PictureMostlyTransparent: return "PictureMostlyTransparent";
        case Kind::EmptyQuestion: return "EmptyQuestion";
    }
    return "(not a kind)";
}

std::ostream& operator<<(std::ostream& out, Kind kind) { return out << KindName(kind); }

// Turns a line number of the question file into its place in the game. A line that ItemOfLine
// assigns to no part gives "", which FormatFinding takes as a sign to leave out the brackets.
std::string LinePlace(int line) {
    const LineItem item = ItemOfLine(line);
    const std::string themeText = "тема " + std::to_string(item.theme);
    switch (item.part) {
        case LineItem::Part::Title: return themeText + ", название";
        case LineItem::Part::Question: return themeText + ", уровень " + std::to_string(item.level);
        case LineItem::Part::Prize: return "призовой вопрос";
        case LineItem::Part::None: return {};
    }
    return {};
}

// Here lines is how many lines the file has, so everything from lines + 1 on is missing. Each
// theme is reduced to its missing tail, the prize question is added last, and a file that is long
// enough gives "".
std::string MissingPlaces(int lines) {
    std::vector<std::string> parts;
    for (int theme = 1; theme <= ThemeCount; ++theme) {
        const int title = TitleLine(theme);
        // When the file ends before this theme begins, the maximum is the title itself, which
        // marks the whole theme as missing.
        const int firstMissing = std::max(lines + 1, title);
        // The first missing line lies past the theme's last question, so the theme is complete.
        if (firstMissing > QuestionLine(theme, LevelCount)) continue;
        const std::string themeText = "тема " + std::to_string(theme);
        if (firstMissing == title) {
            parts.push_back(themeText + " целиком");
        } else {
            const int level = firstMissing - title;
            const std::string lastLevel = std::to_string(LevelCount);
            // When only the last level is missing, it is named alone instead of as a range from
            // itself to itself.
            parts.push_back(level == LevelCount ? themeText + ", уровень " + lastLevel
                                                : themeText + ", уровни " + std::to_string(level) + "–" + lastLevel);
        }
    }
    if (lines < PrizeLine) parts.push_back("призовой вопрос");
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

// Builds "ОШИБКА: file, строка N (place): message", leaving out the parts the finding does not
// have. A line of 0 means that the finding concerns no single line.
std::string FormatFinding(const Finding& finding) {
    std::string text = SeverityOf(finding.kind) == Severity::Error ? "ОШИБКА" : "ПРЕДУПРЕЖДЕНИЕ";
    std::string where = finding.file;
    if (finding.line > 0) {
        where += ", строка " + std::to_string(finding.line);
        const std::string place = LinePlace(finding.line);
        if (!place.empty()) where += " (" + place + ")";
    }
    // A finding without a file or line, such as one about the whole game, goes straight from the
    // severity to the message.
    if (!where.empty()) text += ": " + where;
    return text + ": " + finding.message;
}

// Severity is worked out from the kind on each call, so SeverityOf alone decides how HasErrors and
// SummaryLine judge a finding.
int CountOf(const std::vector<Finding>& findings, Severity severity) {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [severity](const Finding& f) { return SeverityOf(f.kind) == severity; }));
}

bool HasErrors(const std::vector<Finding>& findings) { return CountOf(findings, Severity::Error) > 0; }

// True when at least one finding concerns the text's encoding. StrayEncoding is only a warning, so
// this can be true while HasErrors is false; the two must be asked separately.
bool ConversionHelps(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(), [](const Finding& f) {
        return f.kind == Kind::WideEncoding || f.kind == Kind::WrongEncoding || f.kind == Kind::MixedEncoding ||
               f.kind == Kind::StrayEncoding;
    });
}

// Has three outcomes: no findings, at least one error, or warnings alone. Two warnings without
// errors give "Игра запустится, но посмотрите предупреждения; ошибок: 0, предупреждений: 2."
std::string SummaryLine(const std::vector<Finding>& findings) {
    if (findings.empty()) return "Игра готова: ошибок и предупреждений нет.";
    const int errors = CountOf(findings, Severity::Error);
    // The number stands after a colon, so the Russian noun keeps one form whatever the count.
    const std::string counts = "ошибок: " + std::to_string(errors) +
                               ", предупреждений: " + std::to_string(CountOf(findings, Severity::Warning)) + ".";
    return errors > 0 ? "Игра не готова, " + counts : "Игра запустится, но посмотрите предупреждения; " + counts;
}

}  // namespace tarvelin::launcher
