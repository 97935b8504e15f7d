// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace tarvelin::launcher {

// Text encodings of two or four bytes a character, in which the game, reading bytes as
// Windows-1251 or UTF-8, shows only garbage.
enum class WideEncoding { None, Utf16, Utf32 };

// Recognised by a byte-order mark, or without one by the zero bytes that such a file has in the
// same places of nearly every character.
WideEncoding SniffWideEncoding(std::string_view bytes);

// What a picture file really is, by its first bytes: "BMP", "PNG", "JPEG", "GIF", or "" when not
// recognisable.
std::string_view SniffPictureKind(std::string_view bytes);

}  // namespace tarvelin::launcher
