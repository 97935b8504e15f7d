// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineCheck.h"

#include <vector>

namespace tarvelin::launcher {

namespace {

bool IsControl(unsigned char byte) { return (byte < 0x20 && byte != '\t') || byte == 0x7F; }

enum class Sort { Lower, Upper, Digit, Question, Operator, Blank, Other };

struct Character {
    Sort sort;
    std::size_t at;
};

// Windows-1251's letters above 0x7F: Russian, Ukrainian and Belarusian.
Sort Sort1251(unsigned char byte) {
    if (byte >= 0xE0) return Sort::Lower;
    if (byte >= 0xC0) return Sort::Upper;
    for (const unsigned char lower : {0xA2, 0xB3, 0xB4, 0xB8, 0xBA, 0xBF})
        if (byte == lower) return Sort::Lower;
    for (const unsigned char upper : {0xA1, 0xA5, 0xA8, 0xAA, 0xAF, 0xB2})
        if (byte == upper) return Sort::Upper;
    return Sort::Other;
}

// Cyrillic in UTF-8: capitals U+0400–U+042F (D0 80–D0 AF), small letters U+0430–U+045F (D0 B0–
// D1 9F) and ґ (D2 91).
Sort SortUtf8(unsigned char lead, unsigned char next) {
    if (lead == 0xD0) return next >= 0xB0 ? Sort::Lower : Sort::Upper;
    if (lead == 0xD1 || (lead == 0xD2 && next == 0x91)) return Sort::Lower;
    if (lead == 0xD2 && next == 0x90) return Sort::Upper;
    return Sort::Other;
}

Sort SortAscii(char c) {
    if (c >= 'a' && c <= 'z') return Sort::Lower;
    if (c >= 'A' && c <= 'Z') return Sort::Upper;
    if (c >= '0' && c <= '9') return Sort::Digit;
    if (c == '?') return Sort::Question;
    if (c == ' ' || c == '\t') return Sort::Blank;
    for (const char sign : {'+', '-', '=', '*', '/', '<', '>'})
        if (c == sign) return Sort::Operator;
    return Sort::Other;
}

std::vector<Character> Characters(std::string_view line, bool utf8) {
    std::vector<Character> characters;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x80) {
            characters.push_back({SortAscii(line[i]), i});
        } else if (!utf8) {
            characters.push_back({Sort1251(byte), i});
        } else if (byte >= 0xC0) {
            const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0;
            characters.push_back({SortUtf8(byte, next), i});
        }  // continuation bytes belong to the character before
    }
    return characters;
}

bool IsWordCharacter(Sort sort) { return sort == Sort::Lower || sort == Sort::Upper || sort == Sort::Digit; }

// A link keeps its "?" before the query: "https://example.org/page?id=2".
bool InLink(std::string_view line, std::size_t at) {
    const std::size_t start = line.find_last_of(" \t", at);
    const std::string_view word = line.substr(start == std::string_view::npos ? 0 : start + 1);
    const std::string_view head = word.substr(0, word.find_first_of(" \t"));
    return head.find("://") != std::string_view::npos || head.rfind("www.", 0) == 0;
}

// Question marks where letters or signs were. A question mark of the text ends a word ("Кто?"),
// may stand twice ("Америку??"), may run into the next question ("Что?Где?Когда?") or stand for
// a number to find ("2 + ? = 5", "2 + 2 = ?"). What a lossy save leaves instead: a mark starting a
// word ("?16" for √16), inside a word before a small letter or a digit ("Ма?а", "2?3"), a row
// of marks standing for a word ("??????? ?????") or for an emoji ("Земля ?? — наш дом"), or a
// mark before a sign of a formula ("x? + y? = 25").
bool LooksLikeLostLetters(std::string_view line, bool utf8) {
    const std::vector<Character> c = Characters(line, utf8);
    const auto sortAt = [&c](std::size_t i) { return i < c.size() ? c[i].sort : Sort::Blank; };
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i].sort != Sort::Question || InLink(line, c[i].at)) continue;
        std::size_t end = i;
        while (sortAt(end) == Sort::Question) ++end;  // the row of marks [i, end)
        const Sort before = i == 0 ? Sort::Blank : c[i - 1].sort;
        const Sort after = sortAt(end);
        std::size_t next = end;
        while (sortAt(next) == Sort::Blank && next < c.size()) ++next;
        const bool lastOfLine = next >= c.size();
        if (before == Sort::Blank && IsWordCharacter(after)) return true;
        if (IsWordCharacter(before) && (after == Sort::Lower || after == Sort::Digit)) return true;
        if (end - i >= 2 && (IsWordCharacter(after) || (before == Sort::Blank && after == Sort::Blank && !lastOfLine)))
            return true;
        if (IsWordCharacter(before) && after == Sort::Blank && sortAt(next) == Sort::Operator) return true;
        i = end - 1;
    }
    return false;
}

}  // namespace

std::string SuspectCharacters(std::string_view line, bool fileIsUtf8) {
    for (char c : line)
        if (IsControl(static_cast<unsigned char>(c)))
            return "в строке есть управляющий символ (код " + std::to_string(static_cast<unsigned char>(c)) +
                   "): на экране он покажется квадратиком или пропадёт. Удалите его.";
    if (LooksLikeLostLetters(line, fileIsUtf8))
        return "знаки «?» стоят на месте букв или значков: так бывает, когда файл сохранили в кодировке, в "
               "которой их нет (в Блокноте — «ANSI» для текста со значками вроде √, π, ² или смайликов). "
               "Впишите их заново и сохраните файл в UTF-8.";
    if (fileIsUtf8) return {};
    if (line.substr(0, 3) == "\xEF\xBB\xBF")
        return "строка начинается с метки UTF-8 (BOM), а файл в целом не UTF-8: игра покажет перед текстом "
               "знаки «п»ї». Сохраните весь файл в одной кодировке (UTF-8 или Windows-1251).";
    if (line.find('\x98') != std::string_view::npos)
        return "в строке есть байт 0x98, которого нет в Windows-1251: на экране будет другой знак.";
    return {};
}

}  // namespace tarvelin::launcher
