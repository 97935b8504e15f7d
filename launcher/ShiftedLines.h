// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>
#include <vector>

namespace tarvelin::launcher {

// One line too many in the middle of the question file moves every later line down by one: an
// Enter pressed inside a question, or a blank line between themes. Then themes get questions (or
// nothing) as their titles, which taking that one line out would mend.
struct ExtraLine {
    int line = 0;       // the line to take out (1-based), or 0 when it is only known to be in the range
    bool blank = false; // it is empty: remove it; otherwise join it to the line before
    int first = 0;      // the lines among which taking out any one mends every title
    int last = 0;
};

// `lines` holds the file's lines as the game decodes them, line 1 first, up to the last that is
// not blank. Nothing when the titles look like titles already or no single line explains them.
std::optional<ExtraLine> FindExtraLine(const std::vector<QString>& lines);

}  // namespace tarvelin::launcher
