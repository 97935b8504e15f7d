// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recode.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace tarvelin::launcher {

namespace {

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// UTF-8 stretches kept as they are, the rest decoded from Windows-1251.
std::optional<std::string> PartlyUtf8(std::string_view line) {
    std::string text;
    std::size_t at = 0;
    for (const ByteSpan& stretch : Utf8Stretches(line)) {
        const std::optional<std::string> before = Iconv(line.substr(at, stretch.begin - at), "CP1251", "UTF-8");
        if (!before) return std::nullopt;
        text += *before;
        text += line.substr(stretch.begin, stretch.end - stretch.begin);
        at = stretch.end;
    }
    const std::optional<std::string> rest = Iconv(line.substr(at), "CP1251", "UTF-8");
    if (!rest) return std::nullopt;
    return text + *rest;
}

// The text as UTF-8, each line decoded as it is written.
std::optional<std::string> Decoded(std::string_view bytes, const EncodingVerdict& verdict) {
    if (IsWide(verdict.file)) return Iconv(bytes, IconvName(verdict.file), "UTF-8");
    std::string text;
    int line = 1;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;  // with its LF
        const std::optional<std::string> part = DecodedLine(bytes.substr(0, end), verdict, line);
        if (!part) return std::nullopt;
        text += *part;
        bytes.remove_prefix(end);
        ++line;
    }
    return text;
}

}  // namespace

std::optional<std::string> DecodedLine(std::string_view line, const EncodingVerdict& verdict, int number) {
    for (const StrayLine& stray : verdict.strays)
        if (stray.line == number) return stray.part ? PartlyUtf8(line) : Iconv(line, IconvName(stray.charset), "UTF-8");
    return Iconv(line, IconvName(verdict.file), "UTF-8");
}

std::optional<std::string> Iconv(std::string_view bytes, const char* from, const char* to,
                                 std::vector<std::string>* missing) {
    const iconv_t handle = ::iconv_open(to, from);
    if (handle == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    const std::unique_ptr<void, int (*)(iconv_t)> closer(handle, ::iconv_close);
    std::string out;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char buffer[4096];
    bool complete = true;
    for (;;) {
        char* at = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t done = ::iconv(handle, inLeft ? &in : nullptr, &inLeft, &at, &room);
        out.append(buffer, static_cast<std::size_t>(at - buffer));
        if (done != static_cast<std::size_t>(-1)) {
            if (inLeft == 0) break;
            continue;
        }
        if (errno == E2BIG) continue;
        // A character of valid UTF-8 that `to` cannot hold: noted, skipped, and the rest looked at.
        if (errno == EILSEQ && missing && std::string_view(from) == "UTF-8" && inLeft > 0) {
            const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(*in)), inLeft);
            const std::string character(in, length);
            if (std::find(missing->begin(), missing->end(), character) == missing->end()) missing->push_back(character);
            in += length;
            inLeft -= length;
            complete = false;
            continue;
        }
        return std::nullopt;
    }
    if (!complete) return std::nullopt;
    return out;
}

Recoded RecodeForGame(std::string_view bytes, const EncodingVerdict& verdict) {
    Recoded result;
    std::optional<std::string> text = Decoded(bytes, verdict);
    if (!text) {
        result.problem = "в файле есть байты, которых нет в кодировке " + CharsetName(verdict.file);
        return result;
    }
    if (text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
    // Windows-1251 that happens to be valid UTF-8 where the game looks ("Её" is C5 B8) would be
    // read as UTF-8: such a text goes out in UTF-8 itself.
    if (std::optional<std::string> windows = Iconv(*text, "UTF-8", "CP1251", &result.without1251);
        windows && DetectEncoding(ReadPart(*windows)).shown != Charset::Utf8) {
        result.bytes = std::move(*windows);
        return result;
    }
    result.charset = Charset::Utf8;
    result.bytes = std::move(*text);
    return result;
}

}  // namespace tarvelin::launcher
