// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>

#include "QuestionLines.h"

namespace tarvelin::launcher {

// The 31 texts of a game as the editor holds them: the question file's lines, decoded. Index 0 is
// line 1.
using GameTexts = std::array<QString, QuestionLineCount>;

// A text as one line of the file: every line break in it (CR, LF, CR LF, the Unicode line and
// paragraph separators, vertical tab, form feed, next line) becomes one space, and so does every
// other control character (a Ctrl-Z would end the line in the game); a tab stays.
QString OneLine(const QString& text);

}  // namespace tarvelin::launcher
