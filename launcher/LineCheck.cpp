// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineCheck.h"

#include "Utf8.h"

namespace tarvelin::launcher {

namespace {

bool IsControl(unsigned char byte) { return (byte < 0x20 && byte != '\t') || byte == 0x7F; }

// A Latin or Cyrillic letter, or the first byte of one: Windows-1251 has the Cyrillic letters at
// 0xC0 and above and Ё, ё at 0xA8, 0xB8; UTF-8 starts them with 0xD0 or 0xD1.
bool IsLetter(unsigned char byte, bool utf8) {
    const unsigned char lower = byte | 0x20;
    if (lower >= 'a' && lower <= 'z') return true;
    return utf8 ? byte == 0xD0 || byte == 0xD1 : byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

bool LooksLikeLostLetters(std::string_view line, bool utf8) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] != '?') continue;
        const auto next = static_cast<unsigned char>(line[i + 1]);
        if (next == '?' || IsLetter(next, utf8)) return true;
    }
    return false;
}

// Signs of Windows-1251 between 0x80 and 0xBF that Russian text uses: quotes, dashes, the
// ellipsis, the numero sign, the no-break space, the degree sign, Ё and ё.
bool IsCommon1251Sign(unsigned char byte) {
    for (unsigned char sign : {0x84, 0x85, 0x91, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0xA0, 0xA8, 0xAB, 0xB0, 0xB8, 0xB9, 0xBB})
        if (byte == sign) return true;
    return false;
}

// DOS's code page 866 has most Cyrillic letters between 0x80 and 0xAF, where Windows-1251 has
// signs: a line of them shows as a row of signs.
bool LooksLikeDosCodePage(std::string_view line) {
    int high = 0, signs = 0;
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) continue;
        ++high;
        if (byte < 0xC0 && !IsCommon1251Sign(byte)) ++signs;
    }
    return signs >= 3 && signs * 3 >= high;
}

int CyrillicInUtf8(std::string_view line) {
    int letters = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const auto lead = static_cast<unsigned char>(line[i]), next = static_cast<unsigned char>(line[i + 1]);
        if ((lead == 0xD0 || lead == 0xD1) && next >= 0x80 && next <= 0xBF) ++letters;
    }
    return letters;
}

}  // namespace

std::string SuspectCharacters(std::string_view line, bool fileIsUtf8) {
    for (char c : line)
        if (IsControl(static_cast<unsigned char>(c)))
            return "в строке есть управляющий символ (код " + std::to_string(static_cast<unsigned char>(c)) +
                   "): на экране он покажется квадратиком или пропадёт. Удалите его.";
    if (LooksLikeLostLetters(line, fileIsUtf8))
        return "знаки «?» стоят на месте букв: так бывает, когда файл сохранили в кодировке без русских "
               "букв. Сохраните файл в UTF-8 или Windows-1251 и впишите буквы заново.";
    if (fileIsUtf8) return {};
    if (line.substr(0, 3) == "\xEF\xBB\xBF")
        return "строка начинается с метки UTF-8 (BOM), а файл в целом не UTF-8: игра покажет перед текстом "
               "знаки «п»ї». Сохраните весь файл в одной кодировке (UTF-8 или Windows-1251).";
    if (line.find('\x98') != std::string_view::npos)
        return "в строке есть байт 0x98, которого нет в Windows-1251: на экране будет другой знак.";
    Utf8Scanner scanner;
    scanner.Feed(line.data(), line.size());
    scanner.Finish();
    // A pair of Windows-1251 letters can happen to be valid UTF-8 ("Её" is C5 B8); Russian text
    // in UTF-8 has Cyrillic letters, two bytes each starting with D0 or D1.
    if (scanner.Valid() && CyrillicInUtf8(line) >= 2)
        return "строка записана в UTF-8, а остальной файл — нет, поэтому игра читает весь файл как "
               "Windows-1251 и покажет здесь непонятные буквы. Сохраните весь файл в одной кодировке "
               "(UTF-8 или Windows-1251).";
    if (LooksLikeDosCodePage(line))
        return "строка, похоже, записана в кодировке DOS (866): игра покажет вместо русских букв значки. "
               "Сохраните файл в UTF-8 или Windows-1251.";
    return {};
}

}  // namespace tarvelin::launcher
