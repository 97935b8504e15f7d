// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prize banner's layout, in pixels at 96 dots per inch. The window has no frame, so its client
// area is the whole window.
#include "Box.h"
#include "MainLayout.h"

namespace tarvelin::UraLayout {

constexpr int ClientWidth = 616, ClientHeight = 115;
// A fixed place on the screen, not centred.
constexpr int Left = 330, Top = 280;
// Over the main window, framed or covering the whole screen, the banner keeps its place over the
// main window's layout (its client area): where it stands over the design's main window, which is
// placed at 0, 21 with its frame.
constexpr int MainDesignLeft = 0, MainDesignTop = 21;
constexpr int OverMainLeft = Left - MainDesignLeft - MainLayout::FrameWidth;  // 322
constexpr int OverMainTop = Top - MainDesignTop - MainLayout::CaptionBar;     // 228

constexpr Rgb Fuchsia = 0xFF00FF;
constexpr Rgb Black = 0x000000;

// Character heights in pixels.
constexpr int WindowFont = 11;
constexpr int CaptionFont = 33;

// The caption sizes itself to its text; the box is its place for the design caption.
constexpr Box Label1{96, 40, 419, 37};

}  // namespace tarvelin::UraLayout
