// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "IconSizes.h"

namespace tarvelin {

// The program's built-in pictures as ARGB words, not premultiplied, row after row: taken from
// their PNG files in assets/ when the program is built, so that start-up decodes no PNG and draws
// nothing to show them.

// The icon the windows carry, icons/tarvelin-WindowIconSize.png.
extern const std::uint32_t WindowIconPixels[WindowIconSize * WindowIconSize];

// The fresh question buttons' pictures of the levels 1 to 5 at the design's size,
// questions/question-LEVEL.png.
constexpr int QuestionPictureSize = 33;
extern const std::uint32_t QuestionPicture1Pixels[QuestionPictureSize * QuestionPictureSize];
extern const std::uint32_t QuestionPicture2Pixels[QuestionPictureSize * QuestionPictureSize];
extern const std::uint32_t QuestionPicture3Pixels[QuestionPictureSize * QuestionPictureSize];
extern const std::uint32_t QuestionPicture4Pixels[QuestionPictureSize * QuestionPictureSize];
extern const std::uint32_t QuestionPicture5Pixels[QuestionPictureSize * QuestionPictureSize];

}  // namespace tarvelin
