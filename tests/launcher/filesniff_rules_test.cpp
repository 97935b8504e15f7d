// SPDX-License-Identifier: GPL-3.0-or-later
// Recognising wide text encodings and the real kind of a picture file by its bytes.
#include <gtest/gtest.h>

#include <string>

#include "FileSniff.h"

namespace tarvelin::launcher {
namespace {

using namespace std::string_literals;

// "Тема 1\r\n" in the given encoding, repeated.
std::string Repeated(const std::string& piece, int times = 20) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}
// The s suffix keeps the embedded zeros, where a plain literal would end at the first one. The
// literal is split before the digit 1 because \01 would be read as a single octal escape. The
// first letter, U+0422, is 22 04 here and 04 22 in the big-endian piece.
const std::string Utf16LePiece = "\x22\x04\x35\x04\x3C\x04\x30\x04 \0" "1\0\r\0\n\0"s;
const std::string Utf16BePiece = "\x04\x22\x04\x35\x04\x3C\x04\x30\0 \0" "1\0\r\0\n"s;
// A shorter text than the two above: two letters, a space and a line feed, four bytes each, 16 in
// all.
const std::string Utf32LePiece = "\x22\x04\0\0\x35\x04\0\0 \0\0\0\n\0\0\0"s;

// The UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer mark
// has to win. Without a mark the zeros must form a pattern: the Cyrillic pieces have a single zero
// in 16 bytes and still count as UTF-16, while one stray zero in 8-bit text does not.
TEST(SniffWideEncoding, ByMarkOrByZeroBytes) {
    const struct {
        const char* name;
        std::string bytes;
        WideEncoding expected;
    } cases[] = {
        {"Empty", "", WideEncoding::None},
        {"Windows1251", Repeated("\xD2\xE5\xEC\xE0 1\r\n"), WideEncoding::None},
        {"Utf8WithMark", "\xEF\xBB\xBF" + Repeated("\xD0\xA2\xD0\xB5 1\n"), WideEncoding::None},
        {"Utf16LeMark", "\xFF\xFE" + Repeated(Utf16LePiece), WideEncoding::Utf16},
        {"Utf16BeMark", "\xFE\xFF" + Repeated(Utf16BePiece), WideEncoding::Utf16},
        {"Utf16LeNoMark", Repeated(Utf16LePiece), WideEncoding::Utf16},
        {"Utf16BeNoMark", Repeated(Utf16BePiece), WideEncoding::Utf16},
        {"Utf32LeMark", "\xFF\xFE\0\0"s + Repeated(Utf32LePiece), WideEncoding::Utf32},
        {"Utf32BeMark", "\0\0\xFE\xFF"s + Repeated("\0\0\x04\x22\0\0\0\n"s), WideEncoding::Utf32},
        {"Utf32LeNoMark", Repeated(Utf32LePiece), WideEncoding::Utf32},
        // Russian text in UTF-16 without a mark: few zeros, but nearly every high byte is 04 or 00
        {"CyrillicUtf16LeNoMark", Repeated("\x1F\x04\x40\x04\x38\x04\x40\x04\x3E\x04\x34\x04\x30\x04 \0"s, 30),
         WideEncoding::Utf16},
        {"CyrillicUtf16BeNoMark", Repeated("\x04\x1F\x04\x40\x04\x38\x04\x40\x04\x3E\x04\x34\x04\x30\0 "s, 30),
         WideEncoding::Utf16},
        {"Utf8Cyrillic", Repeated("\xD0\x9F\xD1\x80\xD0\xB8 \xD0\xBC\xD0\xB8\xD1\x80\r\n"), WideEncoding::None},
        {"OneStrayZero", Repeated("\xD2\xE5\xEC\xE0 1\r\n") + "\0"s + Repeated("abc\n"), WideEncoding::None},
        {"ShortMarkOnly", "\xFF\xFE", WideEncoding::Utf16},
        // A file whose text was never written out: zeros in every place, no character.
        {"ZeroBytesOnly", std::string(3000, '\0'), WideEncoding::None},
    };
    // EXPECT lets the loop go on after a failure, so one run reports every wrong case, each by its
    // name.
    for (const auto& c : cases) EXPECT_EQ(SniffWideEncoding(c.bytes), c.expected) << c.name;
}

TEST(OnlyZeroBytes, NoTextAtAll) {
    EXPECT_TRUE(OnlyZeroBytes(std::string(3000, '\0')));
    // Without the s suffix this would be an empty string, for which the answer is the opposite: at
    // least one byte is needed.
    EXPECT_TRUE(OnlyZeroBytes("\0"s));
    EXPECT_FALSE(OnlyZeroBytes(""));
    // One character at either end is enough to make it a file with text, however many zeros
    // surround it.
    EXPECT_FALSE(OnlyZeroBytes("\xCF\xF0\xE8\r\n" + std::string(100, '\0')));
    EXPECT_FALSE(OnlyZeroBytes(std::string(100, '\0') + "a"));
}

// DOCX, ODT and a plain ZIP share the opening bytes PK 03 04, so only the names further in tell
// them apart, and an archive with neither kind of name stays ZIP. Text starting with PK but
// lacking 03 04 gives an empty kind, as does {rtf} without the backslash.
TEST(SniffDocumentKind, BySignatureAndTheNamesInAnArchive) {
    const struct {
        std::string bytes;
        const char* kind;
    } cases[] = {
        {"{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\par", "RTF"},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0"s, "DOC"},
        {"%PDF-1.4\n", "PDF"},
        {"PK\x03\x04\x14\0\0\0[Content_Types].xml PK\x03\x04word/document.xml"s, "DOCX"},
        {"PK\x03\x04\n\0\0\0mimetypeapplication/vnd.oasis.opendocument.textPK"s, "ODT"},
        {"PK\x03\x04\n\0\0\0photo.jpg"s, "ZIP"},
        // Plain text that merely begins like one of them is still text.
        {"{rtf} и другие темы\r\n", ""},
        {"PK и word/ в тексте", ""},
        {"\xCF\xF0\xE8\xF0\xEE\xE4\xE0\r\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SniffDocumentKind(c.bytes), c.kind) << c.bytes;
}

// Both GIF versions give one kind. A PNG signature cut off after three bytes gives an empty kind,
// the same answer as for text and for an empty file.
TEST(SniffPictureKind, BySignature) {
    const struct {
        std::string bytes;
        const char* kind;
    } cases[] = {
        {"BM\x36\x10\0\0"s, "BMP"},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, "PNG"},
        {"\xFF\xD8\xFF\xE0\0\x10JFIF"s, "JPEG"},
        {"GIF89a\x01\0", "GIF"},
        {"GIF87a", "GIF"},
        {"\x89PN", ""},
        {"hello", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SniffPictureKind(c.bytes), c.kind) << c.bytes;
}

}  // namespace
}  // namespace tarvelin::launcher
