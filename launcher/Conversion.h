// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelin::launcher {

// What became of rewriting the question file for the game.
struct ConversionResult {
    enum class Outcome { Converted, NotNeeded, Failed };
    Outcome outcome = Outcome::Failed;
    std::string message;  // for the teacher: what was done, or why nothing was
    std::string backup;   // the copy of the original, relative to the game folder ("" when none)
};

// Rewrites que/vopros.txt of the game folder that is the working directory (its name in any
// letter case) so that the game shows every line as it was written: in Windows-1251, or in UTF-8
// where a character has no Windows-1251 form. The original stays beside it as vopros.txt.bak
// (vopros.txt.bak2, … when that exists: no backup is ever overwritten). The new text goes to a
// temporary file in the same folder that then takes the file's place, so a failed write leaves
// the original exactly as it was. Neither the file nor the folder que is followed when it is a
// symbolic link.
ConversionResult ConvertQuestionFile();

}  // namespace tarvelin::launcher
