// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace tarvelin {

// How a file of the game ("que/vopros.txt", "im/kor.bmp") is found in the working directory.
// Game folders are often made on Windows, where names do not depend on letter case: each part of
// the path is taken as written when it exists, otherwise as the one entry of its folder whose name
// differs from it only in the case of its Latin letters.
struct NameMatch {
    // The path to open: the one found, or `relative` itself when some part of it is missing.
    std::string path;
    // Two or more entries of one folder that differ from the part only in case, none of them
    // written exactly so: which one is meant cannot be told. Empty otherwise.
    std::vector<std::string> rivals;
};
NameMatch MatchGameFile(const std::string& relative);

// The path to open, as the game opens it. Raises GameError naming the rivals when there are some.
std::string GameFileName(const std::string& relative);

}  // namespace tarvelin
