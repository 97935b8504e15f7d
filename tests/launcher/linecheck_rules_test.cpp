// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of the question file that would show other characters than the teacher typed.
#include <gtest/gtest.h>

#include <string>

#include "LineCheck.h"

namespace tarvelin::launcher {
namespace {

using namespace std::string_literals;

TEST(SuspectCharacters, FindsWhatShowsAsSomethingElse) {
    const struct {
        const char* name;
        std::string line;
        bool fileIsUtf8;
        const char* reasonStart;  // "" when the line is fine
    } cases[] = {
        {"PlainWindows1251", "\xD1\xEA\xEE\xEB\xFC\xEA\xEE \xE1\xF3\xE4\xE5\xF2 2+2?", false, ""},
        {"PlainUtf8", "\xD0\xA1\xD0\xBA\xD0\xBE\xD0\xBB\xD1\x8C\xD0\xBA\xD0\xBE?", true, ""},
        {"QuestionMarksBetweenWords", "Who? Where? When?", false, ""},
        {"QuotedQuestion1251", "\xAB\xCA\xF2\xEE?\xBB", false, ""},
        {"QuotedQuestionUtf8", "\xC2\xAB\xD0\x9A\xD1\x82\xD0\xBE?\xC2\xBB", true, ""},
        {"TabIsFine", "a\tb", false, ""},
        {"EmptyLine", "", false, ""},
        {"LostLetters", "??????? ????? 2+2?", false, "знаки «?»"},
        {"LostLetterInsideWord", "\xCC\xE0?\xE0", false, "знаки «?»"},
        {"LostLettersInUtf8File", "\xD0\xA1??", true, "знаки «?»"},
        {"ControlCharacter", "a\x01" "b", false, "в строке есть управляющий символ (код 1)"},
        {"NulByte", "a\0b"s, true, "в строке есть управляющий символ (код 0)"},
        {"Delete", "a\x7F", false, "в строке есть управляющий символ (код 127)"},
        {"UndefinedIn1251", "\xD0\x98", false, "в строке есть байт 0x98"},
        {"Utf8LineIn1251File", "\xD0\x9C\xD0\xB8\xD1\x80", false, "строка записана в UTF-8"},
        {"Utf8MarkIn1251File", "\xEF\xBB\xBF\xD2\xE5\xEC\xE0", false, "строка начинается с метки UTF-8"},
        {"AsciiIn1251File", "Moscow", false, ""},
        {"Dos866Line", "\x8F\xE0\xA8\xE0\xAE\xA4\xA0 \xAC\xA8\xE0", false, "строка, похоже, записана в кодировке DOS"},
        {"QuotesDashesAndYo1251", "\xAB\xB8\xEB\xEA\xE0\xBB \x97 \xB9 5\x85", false, ""},
        // "Её " in Windows-1251 happens to be valid UTF-8, but no Cyrillic in it
        {"Windows1251ThatLooksUtf8", "\xC5\xB8 \xEF", false, ""},
        {"OneCyrillicLetterInUtf8IsTooLittle", "\xD0\x9C", false, ""},
    };
    for (const auto& c : cases) {
        const std::string reason = SuspectCharacters(c.line, c.fileIsUtf8);
        if (*c.reasonStart == '\0')
            EXPECT_EQ(reason, "") << c.name;
        else
            EXPECT_EQ(reason.rfind(c.reasonStart, 0), 0u) << c.name << ": " << reason;
    }
}

}  // namespace
}  // namespace tarvelin::launcher
