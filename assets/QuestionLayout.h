// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question window's layout: places and sizes in pixels at 96 dots per inch, relative to the
// window's client area, as left, top, width, height.
#include "Box.h"

namespace tarvelin::QuestionLayout {

// The window has no frame, so its client area is the whole window.
constexpr int ClientWidth = 414, ClientHeight = 478;

// The background is the colour key: none of it is ever seen.
constexpr Rgb Maroon = 0x800000;
constexpr Rgb White = 0xFFFFFF;
constexpr Rgb Black = 0x000000;

// Character heights in pixels.
constexpr int WindowFont = 11;  // only the done button uses it
constexpr int QuestionFont = 33;
constexpr int CountdownFont = 25;

// The white card behind everything; each corner is a quarter of an ellipse this wide and high.
constexpr Box Shape{8, 8, 393, 465};
constexpr int ShapeCorner = 98;

constexpr Box question{16, 40, 377, 361};
// The countdowns size themselves to their text; only their top-left corner is fixed.
constexpr int tim1Left = 24, tim2Left = 360, CountdownTop = 424;
constexpr Box BitBtn1{144, 424, 97, 25};

}  // namespace tarvelin::QuestionLayout
