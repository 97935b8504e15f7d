// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's layout: every position, size, font height and colour of its controls, in
// pixels at 96 dots per inch. Positions are left, top within the parent.
#include "Box.h"
#include "MainWindowSize.h"

namespace tarvelin::MainLayout {

constexpr Rgb Silver = 0xC0C0C0;
constexpr Rgb ScoreRed = 0xFF0000;
constexpr Rgb ScoreLime = 0x00FF00;

// Character heights in pixels.
constexpr int WindowFont = 11;
constexpr int TitleFont = 31;  // theme titles and the board's row and column labels
constexpr int ScoreFont = 33;

// Theme titles Tema1..Tema5 (theme t = 1..5), each followed by its five question buttons
// spbT1..spbT5 (level l = 1..5). The titles size themselves to their text; the box is their
// place for the design caption.
constexpr int ThemePitch = 56;
constexpr Box ThemeTitle(int theme) { return {725, 120 + ThemePitch * (theme - 1), 78, 37}; }
constexpr int QuestionPitch = 48;
constexpr int QuestionSize = 37;
constexpr Box QuestionButton(int theme, int level) {
    return {896 + QuestionPitch * (level - 1), 120 + ThemePitch * (theme - 1), QuestionSize,
            QuestionSize};
}

// The board: Panel with the cell buttons sb01..sb100. The pitch is one less than the size, so
// neighbouring frames overlap by one pixel.
constexpr Box Panel{56, 72, 561, 561};
constexpr int CellPitch = 49;
constexpr int CellSize = 50;
constexpr Box CellButton(int row, int column) {
    return {48 + CellPitch * (column - 1), 48 + CellPitch * (row - 1), CellSize, CellSize};
}

// The column numbers Label1..Label10 and the row letters Label11..Label20 on Panel, each
// roughly centred on its column or row of cells.
struct BoardLabel {
    const char* caption;  // UTF-8
    Box box;
};
constexpr int BoardLabelCount = 20;
constexpr BoardLabel BoardLabels[BoardLabelCount] = {
    {"1", {62, 8, 16, 37}},    {"2", {110, 8, 18, 37}},   {"3", {158, 8, 18, 37}},
    {"4", {206, 8, 18, 37}},   {"5", {256, 8, 18, 37}},   {"6", {308, 8, 18, 37}},
    {"7", {356, 8, 18, 37}},   {"8", {406, 8, 18, 37}},   {"9", {454, 8, 18, 37}},
    {"10", {494, 8, 34, 37}},  {"A", {14, 56, 22, 37}},   {"Б", {14, 104, 21, 37}},
    {"В", {14, 152, 21, 37}},  {"Г", {16, 200, 16, 37}},  {"Д", {14, 248, 23, 37}},
    {"Е", {14, 296, 21, 37}},  {"Ж", {14, 344, 29, 37}},  {"З", {14, 394, 21, 37}},
    {"И", {13, 446, 24, 37}},  {"К", {15, 494, 21, 37}},
};

// The score panel Panel1 with the score labels (sizing themselves to their text; the box is
// their place for " 0 ") and the score buttons.
constexpr Box Panel1{704, 472, 457, 161};
constexpr Box Red{88, 24, 36, 37};
constexpr Box Green{320, 24, 36, 37};
constexpr Box BitBtn1{62, 96, 89, 33};
constexpr Box BitBtn2{296, 96, 83, 33};

}  // namespace tarvelin::MainLayout
