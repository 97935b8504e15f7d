// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSniff.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <span>

namespace tarvelin::launcher {

namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// How many of the first bytes are zero, by their position within groups of four.
std::array<std::size_t, 4> ZerosByPosition(std::string_view bytes, std::size_t& groups) {
    constexpr std::size_t Sample = 4096;
    const std::string_view head = bytes.substr(0, std::min(bytes.size(), Sample) / 4 * 4);
    std::array<std::size_t, 4> zeros{};
    for (std::size_t i = 0; i < head.size(); ++i)
        if (head[i] == '\0') ++zeros[i % 4];
    groups = head.size() / 4;
    return zeros;
}

// How many of the first bytes at the given position within pairs take one of the two values most
// common there.
std::size_t TwoCommonest(std::string_view bytes, std::size_t position) {
    constexpr std::size_t Sample = 4096;
    std::array<std::size_t, 256> counts{};
    const std::size_t end = std::min(bytes.size(), Sample) / 4 * 4;  // the part the zeros are counted in
    for (std::size_t i = position; i < end; i += 2)
        ++counts[static_cast<unsigned char>(bytes[i])];
    std::sort(counts.begin(), counts.end(), std::greater<>());
    return counts[0] + counts[1];
}

// A signature and the kind it marks, or a kind and its name.
struct Pair {
    std::string_view key, value;
};

using namespace std::string_view_literals;
constexpr Pair DocumentSignatures[] = {
    {"{\\rtf"sv, "RTF"sv},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, "DOC"sv},  // the compound file of Office 97-2003
    {"%PDF-"sv, "PDF"sv},
};
constexpr Pair DocumentNames[] = {
    {"RTF"sv, "документ RTF (так сохраняют WordPad и Word)"sv},
    {"DOC"sv, "документ Word (.doc)"sv},
    {"DOCX"sv, "документ Word (.docx)"sv},
    {"ODT"sv, "документ LibreOffice или OpenOffice (.odt)"sv},
    {"PDF"sv, "файл PDF"sv},
    {"ZIP"sv, "архив ZIP"sv},
};
constexpr Pair PictureSignatures[] = {
    {"BM"sv, "BMP"sv},
    {"\x89PNG\r\n\x1A\n"sv, "PNG"sv},
    {"\xFF\xD8\xFF"sv, "JPEG"sv},
    {"GIF87a"sv, "GIF"sv},
    {"GIF89a"sv, "GIF"sv},
};

// The value of the first pair whose key `matches`, else `otherwise`.
template <typename Match>
std::string_view ValueOf(std::span<const Pair> pairs, Match matches, std::string_view otherwise = {}) {
    const auto found = std::find_if(pairs.begin(), pairs.end(), [&](const Pair& pair) { return matches(pair.key); });
    return found != pairs.end() ? found->value : otherwise;
}

auto StartOf(std::string_view bytes) {
    return [bytes](std::string_view prefix) { return StartsWith(bytes, prefix); };
}

}  // namespace

bool OnlyZeroBytes(std::string_view bytes) {
    return !bytes.empty() && bytes.find_first_not_of('\0') == std::string_view::npos;
}

WideEncoding SniffWideEncoding(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The four-byte marks first: UTF-32LE's mark begins with UTF-16LE's.
    if (StartsWith(bytes, "\xFF\xFE\0\0"sv) || StartsWith(bytes, "\0\0\xFE\xFF"sv)) return WideEncoding::Utf32;
    if (StartsWith(bytes, "\xFF\xFE"sv) || StartsWith(bytes, "\xFE\xFF"sv)) return WideEncoding::Utf16;

    std::size_t groups = 0;
    const auto z = ZerosByPosition(bytes, groups);
    if (groups == 0) return WideEncoding::None;
    const auto mostly = [groups](std::size_t count) { return count * 10 >= groups * 9; };
    // UTF-32 has zeros in its two high bytes and a character in its low one (byte 0 little-endian,
    // byte 3 big-endian).
    if ((mostly(z[2]) && mostly(z[3]) && !mostly(z[0])) || (mostly(z[0]) && mostly(z[1]) && !mostly(z[3])))
        return WideEncoding::Utf32;
    // In UTF-16 every blank, digit, sign and line break has a zero as its high byte, and the high
    // bytes of the letters of one script are nearly all the same (04 for Cyrillic); text of one
    // byte a character has no zero at all.
    const std::size_t pairs = groups * 2;
    const std::size_t even = z[0] + z[2], odd = z[1] + z[3];
    for (const std::size_t high : {std::size_t{0}, std::size_t{1}}) {
        const std::size_t highZeros = high == 1 ? odd : even, lowZeros = high == 1 ? even : odd;
        if (highZeros * 20 < pairs || lowZeros * 50 > pairs) continue;
        if (TwoCommonest(bytes, high) * 10 >= pairs * 9) return WideEncoding::Utf16;
    }
    return WideEncoding::None;
}

std::string_view SniffDocumentKind(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (const std::string_view kind = ValueOf(DocumentSignatures, StartOf(bytes)); !kind.empty()) return kind;
    if (!StartsWith(bytes, "PK\x03\x04"sv)) return {};
    // An OpenDocument file stores its type first, uncompressed; a Word file keeps its parts under
    // word/, and the names of a ZIP archive's entries are never compressed.
    if (bytes.find("mimetypeapplication/vnd.oasis.opendocument.text"sv) != std::string_view::npos) return "ODT"sv;
    if (bytes.find("word/"sv) != std::string_view::npos) return "DOCX"sv;
    return "ZIP"sv;
}

std::string_view DocumentName(std::string_view kind) {
    return ValueOf(DocumentNames, [kind](std::string_view key) { return key == kind; }, kind);
}

std::string_view SniffPictureKind(std::string_view bytes) { return ValueOf(PictureSignatures, StartOf(bytes)); }

}  // namespace tarvelin::launcher
