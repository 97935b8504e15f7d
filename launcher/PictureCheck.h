// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <vector>

#include "Finding.h"

namespace tarvelin::launcher {

// The pictures' part of the folder check: loads each of im/*.bmp as the game does and tells which
// will not load, be cropped, look tiny or mostly transparent.
// Runs with the game folder as the working directory.
void CheckPictures(std::vector<Finding>& findings);

// The file name of the check's findings on the pictures' folder as a whole (missing, unreadable).
inline constexpr const char* PictureFolderFile = "im/";

// The share of the picture, in per cent, that the game leaves out as its transparent colour, and
// the share above which too little of it is seen.
int TransparentShare(const QImage& picture);
constexpr int MostlyTransparent = 75;

}  // namespace tarvelin::launcher
