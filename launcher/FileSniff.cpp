#include "FileSniff.h"

#include <algorithm>
#include <array>
#include <cstddef>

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

}  // namespace

WideEncoding SniffWideEncoding(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The four-byte marks first: UTF-32LE's mark begins with UTF-16LE's.
    if (StartsWith(bytes, "\xFF\xFE\0\0"sv) || StartsWith(bytes, "\0\0\xFE\xFF"sv)) return WideEncoding::Utf32;
    if (StartsWith(bytes, "\xFF\xFE"sv) || StartsWith(bytes, "\xFE\xFF"sv)) return WideEncoding::Utf16;

    std::size_t groups = 0;
    const auto z = ZerosByPosition(bytes, groups);
    if (groups == 0) return WideEncoding::None;
    const auto mostly = [groups](std::size_t count) { return count * 10 >= groups * 9; };
    if ((mostly(z[2]) && mostly(z[3])) || (mostly(z[0]) && mostly(z[1]))) return WideEncoding::Utf32;
    // In UTF-16 every Latin letter, digit, blank and line break has a zero byte on the same side;
    // ordinary text of one byte a character has no zero at all.
    const std::size_t even = z[0] + z[2], odd = z[1] + z[3], pairs = groups * 2;
    if ((odd * 5 >= pairs && even * 20 < pairs) || (even * 5 >= pairs && odd * 20 < pairs)) return WideEncoding::Utf16;
    return WideEncoding::None;
}

std::string_view SniffPictureKind(std::string_view bytes) {
    using namespace std::string_view_literals;
    struct Signature {
        std::string_view prefix, kind;
    };
    static constexpr Signature Signatures[] = {
        {"BM"sv, "BMP"sv},
        {"\x89PNG\r\n\x1A\n"sv, "PNG"sv},
        {"\xFF\xD8\xFF"sv, "JPEG"sv},
        {"GIF87a"sv, "GIF"sv},
        {"GIF89a"sv, "GIF"sv},
    };
    for (const Signature& s : Signatures)
        if (StartsWith(bytes, s.prefix)) return s.kind;
    return {};
}

}  // namespace tarvelin::launcher
