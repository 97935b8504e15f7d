// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of the question file that would show other characters than the teacher typed.
#include <gtest/gtest.h>

#include <string>

#include "LineCheck.h"

namespace tarvelin::launcher {
namespace {

using namespace std::string_literals;

// Feeds raw lines of a question file to SuspectCharacters and looks at the reason it gives back,
// which is empty for a fine line. The rows come in near pairs, such as question marks that end a
// word against ones standing where a letter or sign was lost, so a rule made stricter or looser
// shows up as a failing row. Bytes are written as escapes because the same line is judged by the
// encoding of its file.
TEST(SuspectCharacters, FindsWhatShowsAsSomethingElse) {
    const struct {
        const char* name;
        // A std::string, since the NulByte row holds three bytes, 'a', 0 and 'b'. Through a plain
        // char pointer the line would end after 'a' and look fine.
        std::string line;
        // Decides how the bytes are read: D0 98 is one Cyrillic letter in UTF-8, but in
        // Windows-1251 its second byte is 0x98, which has no character there.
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
        // Question marks of the text itself.
        {"DoubleQuestionMark", "\xCA\xF2\xEE \xEE\xF2\xEA\xF0\xFB\xEB \xC0\xEC\xE5\xF0\xE8\xEA\xF3??", false, ""},
        {"QuestionsRunTogether", "\xD7\xF2\xEE?\xC3\xE4\xE5?\xCA\xEE\xE3\xE4\xE0?", false, ""},
        {"QuestionsRunTogetherUtf8", "\xD0\xA7\xD1\x82\xD0\xBE?\xD0\x93\xD0\xB4\xD0\xB5?", true, ""},
        {"Link", "\xD7\xF2\xEE \xED\xE0 https://example.org/page?id=2&q=x ?", false, ""},
        {"NumberToFind", "2 + ? = 5", false, ""},
        {"AnswerToFind", "2 + 2 = ?", false, ""},
        {"QuestionInBrackets", "(\xEA\xF2\xEE?)", false, ""},
        // What Notepad's "ANSI" leaves of √, π, ², emoji.
        {"LostRoot", "\xD7\xE5\xEC\xF3 \xF0\xE0\xE2\xE5\xED ?16?", false, "знаки «?»"},
        {"LostSquares", "x? + y? = 25", false, "знаки «?»"},
        {"LostEmoji", "\xC7\xE5\xEC\xEB\xFF ?? \x97 \xED\xE0\xF8 \xE4\xEE\xEC", false, "знаки «?»"},
        {"LostLetterBeforeDigit", "2?3", false, "знаки «?»"},
        {"LostLetterInsideWord", "\xCC\xE0?\xE0", false, "знаки «?»"},
        {"LostLettersInUtf8File", "\xD0\xA1??\xD0\xB0", true, "знаки «?»"},
        {"ControlCharacter", "a\x01" "b", false, "в строке есть управляющий символ (код 1)"},
        {"NulByte", "a\0b"s, true, "в строке есть управляющий символ (код 0)"},
        {"Delete", "a\x7F", false, "в строке есть управляющий символ (код 127)"},
        {"UndefinedIn1251", "\xD0\x98", false, "в строке есть байт 0x98"},
        {"Utf8MarkIn1251File", "\xEF\xBB\xBF\xD2\xE5\xEC\xE0", false, "строка начинается с метки UTF-8"},
        {"AsciiIn1251File", "Moscow", false, ""},
        {"QuotesDashesAndYo1251", "\xAB\xB8\xEB\xEA\xE0\xBB \x97 \xB9 5\x85", false, ""},
        // "Её " in Windows-1251 happens to be valid UTF-8, but no Cyrillic in it
        {"Windows1251ThatLooksUtf8", "\xC5\xB8 \xEF", false, ""},
        {"OneCyrillicLetterInUtf8IsTooLittle", "\xD0\x9C", false, ""},
    };
    for (const auto& c : cases) {
        const std::string reason = SuspectCharacters(c.line, c.fileIsUtf8);
        // Fine lines need an exact comparison: rfind with an empty prefix returns 0 for whatever
        // reason came back, so it would pass them all. With a prefix, rfind from position 0
        // matches only at the very start, leaving the rest of the wording free.
        if (*c.reasonStart == '\0')
            EXPECT_EQ(reason, "") << c.name;
        else
            EXPECT_EQ(reason.rfind(c.reasonStart, 0), 0u) << c.name << ": " << reason;
    }
}

}  // namespace
}  // namespace tarvelin::launcher
