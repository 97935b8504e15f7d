// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

namespace tarvelin::launcher {

// How far a text overruns its place in the game, measured on the game's own labels with their
// fonts, sizes and wrapping.
struct Overrun {
    int pixels;        // how much wider (a title, a word) or higher (a question) than its place
    int place;         // the width or height of the place
    int fittingChars;  // how many characters from the start do fit
    bool across;       // a question with a word wider than the card: it overruns across
};

// A theme title running under the first question button of its row, or nothing.
std::optional<Overrun> TitleOverrun(int theme, const QString& title);

// A question taller than the question card's text area, or with a word wider than it, or nothing.
std::optional<Overrun> QuestionOverrun(const QString& question);

}  // namespace tarvelin::launcher
