// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>

#include "QuestionBank.h"

namespace tarvelin::launcher {

// The 31 texts of a game as the editor holds them: the question file's lines, decoded. Index 0 is
// line 1.
constexpr int ItemCount = ThemeCount * (LevelCount + 1) + 1;
constexpr int PrizeLine = ItemCount;
using GameTexts = std::array<QString, ItemCount>;

// The line of theme `theme`'s title (level 0) or of its question of level 1..5.
constexpr int ItemLine(int theme, int level) { return (theme - 1) * (LevelCount + 1) + 1 + level; }
constexpr bool IsTitleLine(int line) { return line < PrizeLine && (line - 1) % (LevelCount + 1) == 0; }
constexpr int ThemeOfLine(int line) { return (line - 1) / (LevelCount + 1) + 1; }

// A text as one line of the file: every line break in it (CR, LF, CR LF, the Unicode line and
// paragraph separators, vertical tab, form feed, next line) becomes one space, and so does every
// other control character (a Ctrl-Z would end the line in the game); a tab stays.
QString OneLine(const QString& text);

}  // namespace tarvelin::launcher
