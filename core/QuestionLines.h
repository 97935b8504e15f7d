// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvelin {

// The question file's 31 lines: theme t's title on line 1 + 6 (t - 1), its five levels on the
// lines after it, the prize question on the last line. The reader, the folder check and its
// report all place lines by these.
constexpr int ThemeCount = 5;
constexpr int LevelCount = 5;
constexpr int LinesPerTheme = LevelCount + 1;
constexpr int QuestionLineCount = ThemeCount * LinesPerTheme + 1;
constexpr int PrizeLine = QuestionLineCount;

constexpr int TitleLine(int theme) { return 1 + LinesPerTheme * (theme - 1); }
constexpr int QuestionLine(int theme, int level) { return TitleLine(theme) + level; }

// What a line (1-based) holds in the game: a theme's title, a theme's question of a level, the
// prize question, or nothing (before line 1 or after the prize).
struct LineItem {
    enum class Part { Title, Question, Prize, None };
    Part part = Part::None;
    int theme = 0;  // 1..5 for a title or a question
    int level = 0;  // 1..5 for a question

    constexpr bool operator==(const LineItem&) const = default;
};

constexpr LineItem ItemOfLine(int line) {
    if (line < 1 || line > PrizeLine) return {};
    if (line == PrizeLine) return {LineItem::Part::Prize};
    const int theme = (line - 1) / LinesPerTheme + 1;
    const int level = line - TitleLine(theme);
    return level == 0 ? LineItem{LineItem::Part::Title, theme} : LineItem{LineItem::Part::Question, theme, level};
}

static_assert(QuestionLineCount == 31 && TitleLine(2) == 7 && QuestionLine(5, 5) == 30);
static_assert(ItemOfLine(QuestionLine(3, 4)) == LineItem{LineItem::Part::Question, 3, 4});

}  // namespace tarvelin
