// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace tarvelin::launcher {

// Text encodings of two or four bytes a character, in which the game, reading bytes as
// Windows-1251 or UTF-8, shows only garbage.
enum class WideEncoding { None, Utf16, Utf32 };

// A file of zero bytes only: what a USB stick pulled out before its writing ended often leaves in
// place of the file's text. Not text in any encoding.
bool OnlyZeroBytes(std::string_view bytes);

// Recognised by a byte-order mark, or without one by the zero bytes that such a file has in the
// same places of nearly every character.
WideEncoding SniffWideEncoding(std::string_view bytes);

// What a file that should hold plain text really is when it is a word processor's document, by
// its first bytes (and, for a ZIP archive, by the names inside it): "RTF", "DOC" (Word 97-2003),
// "DOCX", "ODT", "PDF", "ZIP" (another archive), or "" for anything else.
std::string_view SniffDocumentKind(std::string_view bytes);
// Such a kind as the teacher knows it, in Russian: "документ Word (.docx)".
std::string_view DocumentName(std::string_view kind);

// What a picture file really is, by its first bytes: "BMP", "PNG", "JPEG", "GIF", or "" when not
// recognisable.
std::string_view SniffPictureKind(std::string_view bytes);

}  // namespace tarvelin::launcher
