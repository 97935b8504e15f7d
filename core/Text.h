// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelin {

// A text of the question file: bytes as they stand in the file, each byte one character of the
// file's code page. The core never converts them; the window layer decodes them for the screen.
using Text = std::string;

}  // namespace tarvelin
