// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding verdict and the conversion for the game on any bytes: the verdict's stray lines lie
// inside the file, in order; a file the conversion rewrites is read by the game in the encoding it
// was written in (Windows-1251, or UTF-8), with as many line breaks as before. Any breach aborts
// with a report.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Recode.h"
#include "TextEncoding.h"

namespace {

using namespace tarvelin::launcher;

[[noreturn]] void Breach(const char* what, const std::string& detail) {
    std::fprintf(stderr, "\nencoding: %s (%s)\n", what, detail.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const EncodingVerdict verdict = DetectEncoding(bytes);
    const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    for (std::size_t i = 0; i < verdict.strays.size(); ++i) {
        const int line = verdict.strays[i].line;
        if (line < 1 || line > lines) Breach("a stray line outside the file", std::to_string(line));
        if (i > 0 && verdict.strays[i - 1].line >= line) Breach("stray lines out of order", std::to_string(line));
    }
    if (verdict.ShowsRight()) return 0;
    const Recoded recoded = RecodeForGame(bytes, verdict);
    if (!recoded.problem.empty()) return 0;
    const Charset read = DetectEncoding(ReadPart(recoded.bytes)).shown;
    // Where the game looks holds Latin only (the Cyrillic lies below line 31, which the game never
    // reads), it shows the same in either encoding.
    const bool asWritten = read == Charset::Ascii ||
                           (recoded.charset == Charset::Utf8 ? read == Charset::Utf8 : read != Charset::Utf8);
    if (!asWritten)
        Breach("converted, the game reads it in another encoding",
               CharsetName(verdict.file) + " -> " + CharsetName(recoded.charset) + ", read as " + CharsetName(read));
    if (!IsWide(verdict.file) && std::count(recoded.bytes.begin(), recoded.bytes.end(), '\n') != lines - 1)
        Breach("the line breaks changed", CharsetName(verdict.file));
    return 0;
}
