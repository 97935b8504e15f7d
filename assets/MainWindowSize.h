// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's size in pixels at 96 dots per inch, apart from the rest of its layout: what
// the launcher's front, which links nothing of Qt, fits to the screen.

namespace tarvelin::MainLayout {

// The window itself: the outer size less a standard sizeable frame, 8 pixels at the left, right
// and bottom and a caption bar of 31 at the top.
constexpr int OuterWidth = 1271, OuterHeight = 732;
constexpr int FrameWidth = 8, CaptionBar = 31;
constexpr int ClientWidth = OuterWidth - 2 * FrameWidth;    // 1255
constexpr int ClientHeight = OuterHeight - CaptionBar - FrameWidth;  // 693

}  // namespace tarvelin::MainLayout
