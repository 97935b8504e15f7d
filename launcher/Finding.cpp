#include "Finding.h"

#include <algorithm>

#include "QuestionBank.h"

namespace tarvelin::launcher {

namespace {
constexpr int LinesPerTheme = LevelCount + 1;
constexpr int PrizeLine = ThemeCount * LinesPerTheme + 1;
}  // namespace

Severity SeverityOf(Kind kind) { return kind < Kind::TitleTooWide ? Severity::Error : Severity::Warning; }

std::string LinePlace(int line) {
    if (line < 1 || line > PrizeLine) return {};
    if (line == PrizeLine) return "призовой вопрос";
    const int theme = (line - 1) / LinesPerTheme + 1;
    const int level = (line - 1) % LinesPerTheme;
    const std::string themeText = "тема " + std::to_string(theme);
    return level == 0 ? themeText + ", название" : themeText + ", уровень " + std::to_string(level);
}

std::string MissingPlaces(int lines) {
    std::vector<std::string> parts;
    for (int theme = 1; theme <= ThemeCount; ++theme) {
        const int title = (theme - 1) * LinesPerTheme + 1;
        const int firstMissing = std::max(lines + 1, title);
        const int last = title + LevelCount;
        if (firstMissing > last) continue;
        const std::string themeText = "тема " + std::to_string(theme);
        if (firstMissing == title) {
            parts.push_back(themeText + " целиком");
        } else {
            const int level = firstMissing - title;
            parts.push_back(level == LevelCount ? themeText + ", уровень 5"
                                                : themeText + ", уровни " + std::to_string(level) + "–5");
        }
    }
    if (lines < PrizeLine) parts.push_back("призовой вопрос");
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

std::string FormatFinding(const Finding& finding) {
    std::string text = SeverityOf(finding.kind) == Severity::Error ? "ОШИБКА" : "ПРЕДУПРЕЖДЕНИЕ";
    std::string where = finding.file;
    if (finding.line > 0) {
        where += ", строка " + std::to_string(finding.line);
        const std::string place = LinePlace(finding.line);
        if (!place.empty()) where += " (" + place + ")";
    }
    if (!where.empty()) text += ": " + where;
    return text + ": " + finding.message;
}

int CountOf(const std::vector<Finding>& findings, Severity severity) {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [severity](const Finding& f) { return SeverityOf(f.kind) == severity; }));
}

bool HasErrors(const std::vector<Finding>& findings) { return CountOf(findings, Severity::Error) > 0; }

std::string SummaryLine(const std::vector<Finding>& findings) {
    if (findings.empty()) return "Игра готова: ошибок и предупреждений нет.";
    const int errors = CountOf(findings, Severity::Error);
    const std::string counts = "ошибок: " + std::to_string(errors) +
                               ", предупреждений: " + std::to_string(CountOf(findings, Severity::Warning)) + ".";
    return errors > 0 ? "Игра не готова, " + counts : "Игра запустится, но посмотрите предупреждения; " + counts;
}

}  // namespace tarvelin::launcher
