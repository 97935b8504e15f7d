// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prize banner's layout, in pixels at 96 dots per inch. The window has no frame, so its client
// area is the whole window.
#include "Box.h"

namespace tarvelin::UraLayout {

constexpr int ClientWidth = 616, ClientHeight = 115;
// A fixed place on the screen, not centred.
constexpr int Left = 330, Top = 280;

constexpr Rgb Fuchsia = 0xFF00FF;
constexpr Rgb Black = 0x000000;

// Character heights in pixels.
constexpr int WindowFont = 11;
constexpr int CaptionFont = 33;

// The caption sizes itself to its text; the box is its place for the design caption.
constexpr Box Label1{96, 40, 419, 37};

}  // namespace tarvelin::UraLayout
