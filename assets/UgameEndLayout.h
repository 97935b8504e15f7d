// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game-over window's layout, in pixels at 96 dots per inch. The window has no frame, so its
// client area is the whole window; it is centred on the screen.
#include "Box.h"

namespace tarvelin::UgameEndLayout {

constexpr int ClientWidth = 497, ClientHeight = 175;

// Character heights in pixels.
constexpr int WindowFont = 11;
constexpr int CaptionFont = 25;

// The heading, and later the result, centred in this box.
constexpr Box Label1{8, 72, 481, 29};

}  // namespace tarvelin::UgameEndLayout
