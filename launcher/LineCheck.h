// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace tarvelin::launcher {

// Why a line of the question file would show other characters than the teacher typed, or "" when
// it shows as written. `fileIsUtf8`: the game decodes the whole file as UTF-8 (otherwise as
// Windows-1251). Looks for control characters, question marks where letters or signs were (what
// a save in a code page without them leaves: Notepad's "ANSI" turns √, π, ² and emoji into "?"),
// a byte that Windows-1251 does not define and a UTF-8 byte-order mark in a file that is not
// UTF-8. Lines in another encoding than the file's are the encoding verdict's (TextEncoding.h).
std::string SuspectCharacters(std::string_view line, bool fileIsUtf8);

}  // namespace tarvelin::launcher
