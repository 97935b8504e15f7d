// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShiftedLines.h"

#include "QuestionLines.h"

namespace tarvelin::launcher {

namespace {

// Longer than any title the main window has room for.
constexpr qsizetype LongestTitle = 40;

// The line that stands at `line` once `removed` (0: none) is taken out.
QString LineAfterRemoval(const std::vector<QString>& lines, int line, int removed) {
    const int at = removed > 0 && line >= removed ? line + 1 : line;
    return at <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(at) - 1] : QString();
}

// A question or nothing where a title belongs.
bool NotATitle(const QString& text) {
    const QString title = text.trimmed();
    return title.isEmpty() || title.endsWith(u'?') || title.size() > LongestTitle;
}

int Misplaced(const std::vector<QString>& lines, int removed) {
    int count = 0;
    for (int theme = 1; theme <= ThemeCount; ++theme) count += NotATitle(LineAfterRemoval(lines, TitleLine(theme), removed));
    count += LineAfterRemoval(lines, PrizeLine, removed).trimmed().isEmpty();
    return count;
}

// A question ends with its question mark, a full stop, or the like; a line broken by an Enter
// ends with none of them.
bool EndsUnfinished(const QString& text) {
    const QString line = text.trimmed();
    if (line.isEmpty()) return false;
    const QChar last = line.back();
    return !QStringLiteral("?.!…»\")").contains(last);
}

}  // namespace

std::optional<ExtraLine> FindExtraLine(const std::vector<QString>& lines) {
    const int count = static_cast<int>(lines.size());
    if (count <= QuestionLineCount || Misplaced(lines, 0) == 0) return std::nullopt;
    std::vector<int> mending;
    for (int line = 1; line <= count; ++line)
        if (Misplaced(lines, line) == 0) mending.push_back(line);
    if (mending.empty()) return std::nullopt;
    ExtraLine extra;
    extra.first = mending.front();
    extra.last = mending.back();
    for (const int line : mending)
        if (lines[static_cast<std::size_t>(line) - 1].trimmed().isEmpty()) {
            extra.line = line;
            extra.blank = true;
            return extra;
        }
    std::vector<int> continuations;
    for (const int line : mending)
        if (line > 1 && ItemOfLine(line - 1).part == LineItem::Part::Question &&
            EndsUnfinished(lines[static_cast<std::size_t>(line) - 2]))
            continuations.push_back(line);
    if (continuations.size() == 1) extra.line = continuations.front();
    return extra;
}

}  // namespace tarvelin::launcher
