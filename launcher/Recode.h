// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TextEncoding.h"

namespace tarvelin::launcher {

// Bytes in one encoding turned into another by glibc's iconv; nothing when a character has no
// form in `to` (each such character, as UTF-8, goes into `missing` when given) or the bytes are
// not valid in `from`.
std::optional<std::string> Iconv(std::string_view bytes, const char* from, const char* to,
                                 std::vector<std::string>* missing = nullptr);

// A line of a file that is not wide (1-based, without its LF or with it) decoded as the verdict
// says it is written, as UTF-8: in its stray line's encoding, partly in UTF-8 where only a part of
// it is, else in the file's; nothing when its bytes are not valid there.
std::optional<std::string> DecodedLine(std::string_view line, const EncodingVerdict& verdict, int number);

// A question file rewritten so that the game shows it right: every line decoded as the verdict
// says it is written, the whole written in Windows-1251, or in UTF-8 when some character has no
// Windows-1251 form. Line ends stay as they were; a byte-order mark goes.
struct Recoded {
    std::string bytes;
    Charset charset = Charset::Windows1251;  // Windows1251 or Utf8
    std::vector<std::string> without1251;    // the characters that made it UTF-8, each once
    std::string problem;                     // why it could not be done, or ""
};
Recoded RecodeForGame(std::string_view bytes, const EncodingVerdict& verdict);

}  // namespace tarvelin::launcher
