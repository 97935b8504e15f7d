// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncoding.h"

#include <iconv.h>
#include <uchardet/uchardet.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "FileSniff.h"
#include "QuestionLines.h"
#include "Utf8.h"

namespace tarvelin::launcher {

namespace {

struct CharsetNames {
    Charset charset;
    const char* detector;  // as libuchardet names it, or ""
    const char* iconv;
    const char* teacher;
};

// KOI8-U is KOI8-R with the Ukrainian and Belarusian letters in place of a few box-drawing signs,
// which no question holds: the detector tells only KOI8-R, and KOI8-U reads both.
constexpr CharsetNames Names[] = {
    {Charset::Ascii, "ASCII", "ASCII", "ASCII (только латинские буквы)"},
    {Charset::Windows1251, "WINDOWS-1251", "CP1251", "Windows-1251 (в Блокноте — «ANSI»)"},
    {Charset::Utf8, "UTF-8", "UTF-8", "UTF-8"},
    {Charset::Utf16LE, "UTF-16LE", "UTF-16LE", "UTF-16 (в Блокноте — «Юникод»)"},
    {Charset::Utf16BE, "UTF-16BE", "UTF-16BE", "UTF-16 (в Блокноте — «Юникод big endian»)"},
    {Charset::Utf32LE, "UTF-32LE", "UTF-32LE", "UTF-32"},
    {Charset::Utf32BE, "UTF-32BE", "UTF-32BE", "UTF-32"},
    {Charset::Koi8, "KOI8-R", "KOI8-U", "KOI8-R"},
    {Charset::Iso88595, "ISO-8859-5", "ISO-8859-5", "ISO-8859-5"},
    {Charset::Ibm866, "IBM866", "CP866", "DOS (866)"},
    {Charset::Ibm855, "IBM855", "CP855", "DOS (855)"},
    {Charset::MacCyrillic, "MAC-CYRILLIC", "MACCYRILLIC", "Mac OS (кириллица)"},
};

const CharsetNames& NamesOf(Charset charset) {
    for (const CharsetNames& names : Names)
        if (names.charset == charset) return names;
    return Names[0];
}

bool IsSingleByteCyrillic(Charset charset) {
    switch (charset) {
    case Charset::Windows1251:
    case Charset::Koi8:
    case Charset::Iso88595:
    case Charset::Ibm866:
    case Charset::Ibm855:
    case Charset::MacCyrillic: return true;
    default: return false;
    }
}

Charset DetectedByLibrary(std::string_view bytes) {
    const std::unique_ptr<uchardet, void (*)(uchardet_t)> detector(uchardet_new(), uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) return Charset::Windows1251;
    uchardet_data_end(detector.get());
    const std::string_view name = uchardet_get_charset(detector.get());
    for (const CharsetNames& names : Names)
        if (name == names.detector && IsSingleByteCyrillic(names.charset)) return names.charset;
    return Charset::Windows1251;
}


// Each byte as a single-byte code page reads it (U+FFFD where it defines none).
using ByteTable = std::array<char32_t, 256>;
ByteTable MakeTable(Charset charset) {
    ByteTable table{};
    const std::unique_ptr<void, int (*)(iconv_t)> convert(::iconv_open("UTF-32LE", IconvName(charset)), ::iconv_close);
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[4] = {0xFD, 0xFF, 0, 0};
        char* from = &in;
        char* to = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        ::iconv(convert.get(), nullptr, nullptr, nullptr, nullptr);
        if (convert.get() != reinterpret_cast<iconv_t>(-1)) ::iconv(convert.get(), &from, &inLeft, &to, &outLeft);
        table[static_cast<std::size_t>(byte)] = out[0] | out[1] << 8 | out[2] << 16 | char32_t{out[3]} << 24;
    }
    return table;
}

const ByteTable& TableOf(Charset charset) {
    static const std::map<Charset, ByteTable> tables = [] {
        std::map<Charset, ByteTable> made;
        for (const CharsetNames& names : Names)
            if (IsSingleByteCyrillic(names.charset)) made[names.charset] = MakeTable(names.charset);
        return made;
    }();
    return tables.at(charset);
}

bool IsCapital(char32_t c) { return (c >= 0x410 && c <= 0x42F) || (c >= 0x400 && c <= 0x40F) || c == 0x490; }
bool IsSmall(char32_t c) { return (c >= 0x430 && c <= 0x44F) || (c >= 0x450 && c <= 0x45F) || c == 0x491; }

// What Russian, Ukrainian and Belarusian text holds: Latin, their letters and the signs of their
// typing.
bool IsUsual(char32_t c) {
    if (c < 0x80 || (c >= 0x410 && c <= 0x44F)) return true;
    for (const char32_t usual : {0x401, 0x451, 0x404, 0x454, 0x406, 0x456, 0x407, 0x457, 0x40E, 0x45E, 0x490, 0x491,
                                 0xA0, 0xAB, 0xBB, 0xB0, 0xD7, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x201E,
                                 0x2026, 0x2116})
        if (c == usual) return true;
    return false;
}

// How odd the text reads in a code page: signs no such text has, capitals straight after small
// letters.
int Oddities(std::string_view bytes, Charset charset) {
    const ByteTable& table = TableOf(charset);
    int odd = 0;
    char32_t before = 0;
    for (const char b : bytes) {
        const char32_t c = table[static_cast<unsigned char>(b)];
        odd += !IsUsual(c) + (IsCapital(c) && IsSmall(before));
        before = c;
    }
    return odd;
}

// The detector's verdict among the single-byte Cyrillic code pages, or Windows-1251 (what the
// game reads) when it names none of them: it says "UTF-8" of some Belarusian text in
// Windows-1251, or a Western code page of a file with few letters. A verdict against
// Windows-1251 must also read better than Windows-1251 does: the detector took a Windows-1251
// line of one question said again and again for Mac's code page, which has the same small
// letters.
Charset Detect(std::string_view bytes) {
    // A megabyte of text says all a detector can learn, however long the file.
    bytes = bytes.substr(0, std::size_t{1} << 20);
    const Charset detected = DetectedByLibrary(bytes);
    if (detected == Charset::Windows1251) return detected;
    return Oddities(bytes, detected) < Oddities(bytes, Charset::Windows1251) ? detected : Charset::Windows1251;
}

bool HasHighBytes(std::string_view bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

bool ValidUtf8(std::string_view bytes, bool& multiByte) {
    Utf8Scanner scanner;
    scanner.Feed(bytes.data(), bytes.size());
    scanner.Finish();
    multiByte = scanner.MultiByte();
    return scanner.Valid();
}

// Which of the two bytes of a UTF-16 unit, or of the four of a UTF-32 one, holds the high part:
// a byte-order mark says so, or else the zeros do, which blanks, digits and line breaks have in
// their high bytes.
Charset WideByteOrder(std::string_view bytes, WideEncoding wide) {
    using namespace std::string_view_literals;
    if (wide == WideEncoding::Utf32) {
        if (bytes.substr(0, 4) == "\xFF\xFE\0\0"sv) return Charset::Utf32LE;
        if (bytes.substr(0, 4) == "\0\0\xFE\xFF"sv) return Charset::Utf32BE;
    } else {
        if (bytes.substr(0, 2) == "\xFF\xFE"sv) return Charset::Utf16LE;
        if (bytes.substr(0, 2) == "\xFE\xFF"sv) return Charset::Utf16BE;
    }
    std::size_t zerosFirst = 0, zerosLast = 0;
    const std::size_t unit = wide == WideEncoding::Utf32 ? 4 : 2;
    for (std::size_t i = 0; i + unit <= bytes.size(); i += unit) {
        zerosFirst += bytes[i] == '\0';
        zerosLast += bytes[i + unit - 1] == '\0';
    }
    const bool little = zerosLast >= zerosFirst;
    if (wide == WideEncoding::Utf32) return little ? Charset::Utf32LE : Charset::Utf32BE;
    return little ? Charset::Utf16LE : Charset::Utf16BE;
}

int CyrillicInUtf8(std::string_view line) {
    int letters = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]), next = static_cast<unsigned char>(line[i + 1]);
        if ((lead == 0xD0 || lead == 0xD1) && next >= 0x80 && next <= 0xBF) ++letters;
    }
    return letters;
}

bool HasLongSequence(std::string_view line) {
    for (const char c : line)
        if (static_cast<unsigned char>(c) >= 0xE0) return true;
    return false;
}

// A line that is UTF-8 and not single-byte text that happens to be valid UTF-8 ("Её " in
// Windows-1251 is C5 B8 20): Russian in UTF-8 has Cyrillic letters two bytes each starting with
// D0 or D1, signs like √ or « are three bytes.
bool IsUtf8Line(std::string_view line) {
    bool multiByte = false;
    return ValidUtf8(line, multiByte) && multiByte && (CyrillicInUtf8(line) >= 2 || HasLongSequence(line));
}

// Windows-1251 signs between 0x80 and 0xBF that text in Russian, Ukrainian or Belarusian uses:
// quotes, dashes, the ellipsis, the numero, the no-break space, the degree, the apostrophe, and
// the letters Ё ё І і ї є ґ. (Ў ў Ґ Є Ї stand where DOS has б в е к п: they count as signs here,
// and a line needs three times as many of those as a Belarusian line has ў.)
bool IsCommon1251Sign(unsigned char byte) {
    for (const unsigned char sign : {0x84, 0x85, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0xA0, 0xA8, 0xAB, 0xB0,
                                     0xB2, 0xB3, 0xB4, 0xB8, 0xB9, 0xBA, 0xBB, 0xBF})
        if (byte == sign) return true;
    return false;
}

// DOS's 866 has most Cyrillic letters between 0x80 and 0xAF, where Windows-1251 has signs: a line
// of them in a Windows-1251 file shows as a row of signs. The detector knows a line of a few
// words; the signs tell the rest.
// DOS's letters are many different bytes; a row of one sign (¤¤¤, §§§) is no DOS line.
bool ManyDosSigns(std::string_view line) {
    int high = 0, signs = 0;
    std::array<bool, 64> seen{};
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) continue;
        ++high;
        if (byte < 0xC0 && !IsCommon1251Sign(byte)) {
            ++signs;
            seen[byte - 0x80u] = true;
        }
    }
    const auto different = std::count(seen.begin(), seen.end(), true);
    return different >= 3 && signs * 3 >= high;
}

// The length of the valid UTF-8 sequence of two or more bytes that starts there, or 0.
std::size_t Utf8SequenceAt(std::string_view line, std::size_t at) {
    const auto lead = static_cast<unsigned char>(line[at]);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4                    ? 4
                                                                                 : 0;
    bool multiByte = false;
    return length > 0 && at + length <= line.size() && ValidUtf8(line.substr(at, length), multiByte) ? length : 0;
}

bool LooksLikeDos(std::string_view line) { return ManyDosSigns(line) || Detect(line) == Charset::Ibm866; }

std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        lines.push_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::vector<ByteSpan> Utf8Stretches(std::string_view line) {
    std::vector<ByteSpan> stretches;
    std::size_t begin = 0;
    int letters = 0, word = 0;  // Cyrillic letters in a row: now, and the most in this stretch
    const auto close = [&](std::size_t end) {
        if (word >= 3) stretches.push_back({begin, end});
        letters = word = 0;
    };
    for (std::size_t at = 0; at < line.size();) {
        const auto byte = static_cast<unsigned char>(line[at]);
        if (byte < 0x80) {
            letters = 0;
            ++at;
        } else if (const std::size_t length = Utf8SequenceAt(line, at)) {
            letters = length == 2 && (byte == 0xD0 || byte == 0xD1) ? letters + 1 : 0;
            word = std::max(word, letters);
            at += length;
        } else {
            close(at);
            begin = ++at;
        }
    }
    close(line.size());
    return stretches;
}

std::string CharsetName(Charset charset) { return NamesOf(charset).teacher; }
const char* IconvName(Charset charset) { return NamesOf(charset).iconv; }

bool IsWide(Charset charset) {
    return charset == Charset::Utf16LE || charset == Charset::Utf16BE || charset == Charset::Utf32LE ||
           charset == Charset::Utf32BE;
}

std::string_view ReadPart(std::string_view bytes) {
    std::size_t end = 0;
    for (int line = 0; line < QuestionLineCount && end < bytes.size(); ++line) {
        const std::size_t lf = bytes.find('\n', end);
        end = lf == std::string_view::npos ? bytes.size() : lf + 1;
    }
    return bytes.substr(0, end);
}

bool EncodingVerdict::ShowsRight() const { return strays.empty() && (file == shown || file == Charset::Ascii); }

bool EncodingVerdict::WrongAsAWhole() const {
    if (file == Charset::Ascii || file == Charset::Windows1251) return false;
    return file != shown;
}

EncodingVerdict DetectEncoding(std::string_view bytes) {
    EncodingVerdict verdict;
    bool multiByte = false;
    const bool valid = ValidUtf8(bytes, multiByte);
    verdict.shown = valid && multiByte ? Charset::Utf8 : HasHighBytes(bytes) ? Charset::Windows1251 : Charset::Ascii;

    if (const WideEncoding wide = SniffWideEncoding(bytes); wide != WideEncoding::None) {
        verdict.file = WideByteOrder(bytes, wide);
        return verdict;
    }
    if (verdict.shown != Charset::Windows1251) {
        verdict.file = verdict.shown;
        return verdict;
    }

    // Not valid UTF-8 as a whole: UTF-8 with a few lines of something else, or a single-byte code
    // page perhaps with a few lines of UTF-8 or DOS.
    const std::vector<std::string_view> lines = SplitLines(bytes);
    std::vector<int> utf8, other;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!HasHighBytes(lines[i])) continue;
        (IsUtf8Line(lines[i]) ? utf8 : other).push_back(static_cast<int>(i) + 1);
    }
    const auto lineAt = [&lines](int line) { return lines[static_cast<std::size_t>(line) - 1]; };
    // A few DOS lines among Windows-1251 ones would sway the detector (to Mac's code page, whose
    // capitals stand where DOS's do): the file's verdict leaves them out.
    std::vector<int> dos;
    for (const int line : other)
        if (ManyDosSigns(lineAt(line))) dos.push_back(line);
    const bool fewDos = dos.size() * 2 < other.size();
    const bool utf8File = utf8.size() > other.size();
    // In a UTF-8 file, a line with UTF-8 letters and a few bytes that are not is UTF-8 damaged
    // (cut in copying, say), not another code page.
    const auto damaged = [&](int line) { return utf8File && CyrillicInUtf8(lineAt(line)) >= 2; };
    std::string singleByte;
    for (const int line : other)
        if ((!fewDos || std::find(dos.begin(), dos.end(), line) == dos.end()) && !damaged(line))
            singleByte.append(lineAt(line)).push_back('\n');
    const Charset detected = Detect(singleByte);
    if (utf8File) {
        verdict.file = Charset::Utf8;
        for (const int line : other) verdict.strays.push_back({line, damaged(line) ? Charset::Utf8 : detected});
        return verdict;
    }
    verdict.file = detected;
    for (const int line : utf8) verdict.strays.push_back({line, Charset::Utf8});
    // DOS has no Cyrillic letter on UTF-8's lead bytes D0 and D1: a line with a UTF-8 word is no DOS line.
    if (detected == Charset::Windows1251)
        for (const int line : other) {
            if (!Utf8Stretches(lineAt(line)).empty())
                verdict.strays.push_back({line, Charset::Utf8, true});
            else if (LooksLikeDos(lineAt(line)))
                verdict.strays.push_back({line, Charset::Ibm866});
        }
    std::sort(verdict.strays.begin(), verdict.strays.end(),
              [](const StrayLine& a, const StrayLine& b) { return a.line < b.line; });
    return verdict;
}

}  // namespace tarvelin::launcher
