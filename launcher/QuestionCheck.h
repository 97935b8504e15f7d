// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <vector>

#include "Finding.h"
#include "Fonts.h"
#include "GlyphCheck.h"
#include "MainLayout.h"
#include "QuestionBank.h"
#include "QuestionLayout.h"

namespace tarvelin::launcher {

// The question file's part of the folder check: reads que/vopros.txt as the game does and tells what
// will break or show wrong, line by line.
// Runs with the game folder as the working directory.
// `Errors` finds every error the full check finds, and of the warnings leaves out what is measured
// on the game's fonts (texts too wide or too long for their labels, characters without a glyph):
// what is left needs neither fonts nor a screen, so the launcher can decide whether the game may
// start before it makes any application object.
enum class CheckScope { Everything, Errors };
void CheckQuestionFile(std::vector<Finding>& findings, CheckScope scope = CheckScope::Everything);

// What each line shows in: the title font or the card's, with the characters each leaves out
// (remembered from line to line).
struct LineFaces {
    QFont title = Fonts::Sans(MainLayout::TitleFont);
    QFont card = Fonts::Comic(QuestionLayout::QuestionFont);
    GlyphCoverage titleGlyphs{title};
    GlyphCoverage cardGlyphs{card};
};

// What the check finds in one of the 31 lines of the question file: `bytes` as they stand in the
// file, `text` as the game shows them, `encoding` what the whole file says of its encoding.
// `faces`: nullptr leaves out all that is measured on the game's fonts (the texts' room, the
// glyphs), as CheckScope::Errors does. `extraHere`: the blank line that shifted the file
// stands here.
void CheckQuestionLine(std::vector<Finding>& findings, int line, const Text& bytes, const QString& text,
                       const EncodingEvidence& encoding, LineFaces* faces, bool extraHere = false);

}  // namespace tarvelin::launcher
