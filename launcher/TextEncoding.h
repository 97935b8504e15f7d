// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin::launcher {

// The ways a teacher's text file can be written. The game itself reads only two of them: UTF-8
// when the whole file is valid UTF-8, Windows-1251 otherwise.
enum class Charset {
    Ascii,        // Latin letters, digits and signs only: the same in every one of these
    Windows1251,  // "ANSI" in a Russian Windows: what the game reads
    Utf8,
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE,
    Koi8,         // KOI8-R, or KOI8-U with the Ukrainian letters
    Iso88595,
    Ibm866,       // DOS
    Ibm855,
    MacCyrillic,
};

// The name for the teacher: "KOI8-R", "DOS (866)", "UTF-16 (в Блокноте — «Юникод»)".
std::string CharsetName(Charset charset);
// UTF-16 or UTF-32: two or four bytes a character.
bool IsWide(Charset charset);
// The name glibc's iconv knows it by.
const char* IconvName(Charset charset);

// A line (1-based, counted by its LF) written otherwise than the file around it.
struct StrayLine {
    int line;
    Charset charset;
    // Only a part of the line is in `charset` (Utf8Stretches), the rest is as the file: UTF-8
    // pasted into a line of a Windows-1251 file.
    bool part = false;
    bool operator==(const StrayLine&) const = default;
};

// What a question file's bytes are and how the game will show them.
struct EncodingVerdict {
    Charset file = Charset::Ascii;   // how the file as a whole is written
    Charset shown = Charset::Ascii;  // how the game decodes it: Utf8, Windows1251 or Ascii
    std::vector<StrayLine> strays;   // lines written otherwise than `file` (in a UTF-8 file, a
                                     // stray "in UTF-8" is UTF-8 with bytes that are not)

    // Every line shows as it was written.
    bool ShowsRight() const;
    // The game shows the whole file in wrong characters (a wide or another Cyrillic code page, or
    // UTF-8 turned into Windows-1251 by a stray line).
    bool WrongAsAWhole() const;
};

// The bytes the game reads of a question file: lines 1 to 31 with their breaks. Its choice of
// UTF-8 looks at these only.
std::string_view ReadPart(std::string_view bytes);

// Where UTF-8 stands in a line among bytes that UTF-8 cannot hold: each stretch of valid UTF-8
// (and Latin) between such bytes that spells a word of at least three Cyrillic letters, as byte
// offsets [begin, end). Windows-1251 text never spells one by chance: Р and С are UTF-8's lead
// bytes, but no word has three of them each before a sign.
struct ByteSpan {
    std::size_t begin;
    std::size_t end;
};
std::vector<ByteSpan> Utf8Stretches(std::string_view line);

// Looks at the bytes the game reads (the whole file, or its first 31 lines). The verdict on the
// file is Mozilla's detector's (libuchardet) on the lines of one kind; the lines only tell a
// mixed file apart: valid UTF-8 lines among lines that are not, a line in DOS's 866 in a
// Windows-1251 file, or a line of that file with a part in UTF-8.
EncodingVerdict DetectEncoding(std::string_view bytes);

}  // namespace tarvelin::launcher
