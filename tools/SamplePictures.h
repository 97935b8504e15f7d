// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "Canvas.h"

// The pictures of the sample game folder, with the names the program loads them by.
struct NamedPicture {
    std::string fileName;
    Canvas picture;
};

std::vector<NamedPicture> SamplePictures();
