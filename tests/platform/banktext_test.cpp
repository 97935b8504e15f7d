// SPDX-License-Identifier: GPL-3.0-or-later
// How texts of the question file come onto the screen, and the sample bank read through it.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QString>
#include <QStringDecoder>

#include "Fonts.h"
#include "GameFolder.h"
#include "QuestionBank.h"
#include "BankText.h"

using namespace tarvelin;

namespace {

using tarvelin::EncodingEvidence;
using tarvelin::QuestionBank;
using tarvelin::Text;

// Checks that the bytes of a question file come out as the right characters, first text by text
// and then for whole files. The first tests hand BankText its encoding evidence directly;
// LoadedBank takes it from the bank, so Load has to run before Shown. Load gets no path, so each
// test sets up its GameFolder first. The last tests hold the sample's own file to its line breaks,
// its readable Russian and the room its texts have on screen.
const Text Utf8Priroda = "\xD0\x9F\xD1\x80\xD0\xB8\xD1\x80\xD0\xBE\xD0\xB4\xD0\xB0";
// The same seven letters take 7 bytes here and 14 in UTF-8.
const Text Cp1251Priroda = "\xCF\xF0\xE8\xF0\xEE\xE4\xE0";
const QString Priroda = QString::fromUtf8("Природа");

struct DecodeCase {
    const char* name;
    Text bytes;
    // With the first flag false the bytes are read as Windows-1251 whatever the second says: D0 9F
    // under {false, true} gives the two characters Рџ, where {true, true} would give the single П.
    EncodingEvidence encoding;
    QString shown;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of DecodeCase; a
// failure then prints the case's name.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.name; }

class Decoding : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, ShowsTheFilesCharacters) {
    EXPECT_EQ(BankText(GetParam().bytes, GetParam().encoding), GetParam().shown);
}

// The function at the end makes each case's name part of its test's name, so names must differ and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , Decoding,
    testing::Values(
        DecodeCase{"Windows1251", Cp1251Priroda, {false, false}, Priroda},
        DecodeCase{"Windows1251AllLetters", "\xC0\xDF\xE0\xFF\xA8\xB8\xB9", {false, false},
                   QString::fromUtf8("АЯаяЁё№")},
        DecodeCase{"Utf8", Utf8Priroda, {true, true}, Priroda},
        DecodeCase{"ByteOrderMarkShowsAsNothing", "\xEF\xBB\xBF" + Utf8Priroda, {true, true}, Priroda},
        DecodeCase{"AsciiEitherWay", "Q <b>1</b>", {true, false}, QStringLiteral("Q <b>1</b>")},
        DecodeCase{"AsciiAsUtf8", "Q <b>1</b>", {true, true}, QStringLiteral("Q <b>1</b>")},
        // The file as a whole was not UTF-8: UTF-8 bytes in it show as what they are in 1251.
        DecodeCase{"Utf8BytesInA1251File", "\xD0\x9F", {false, true}, QString::fromUtf8("Рџ")},
        DecodeCase{"EmptyText", "", {true, true}, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// The code page's own table is the game's; ICU's converter, which Qt offers for the name, says
// what each byte should be.
TEST(Windows1251, EveryByteShowsAsIcuDecodesIt) {
    for (int code = 0; code < 256; ++code) {
        // The length is given outright, so byte 0 makes a text of one character and not an empty
        // one.
        const Text byte(1, static_cast<char>(code));
        // A new decoder for each byte carries no state over from the byte before.
        QStringDecoder icu("windows-1251");
        ASSERT_TRUE(icu.isValid());
        const QString expected = icu(QByteArrayView(byte.data(), 1));
        EXPECT_EQ(BankText(byte, {false, false}), expected) << "byte " << code;
    }
}

struct LoadedBank {
    QuestionBank bank;
    // Themes count from 1, so the list is one longer than their number and entry 0 stays empty.
    std::vector<Text> titles = std::vector<Text>(tarvelin::ThemeCount + 1);

    void Load() {
        bank.LoadQuestions([this](int theme, const Text& title) { titles[theme] = title; });
    }
    QString Shown(const Text& text) const { return BankText(text, bank.Encoding); }
};

TEST(BankFileDecoding, DecidesOncePerFile) {
    // Each file has just two lines: the first becomes the title of theme 1, the second that
    // theme's first question. Both are checked, since the encoding is decided for the file and not
    // line by line.
    const struct {
        const char* name;
        QByteArray file;
        QString title1;
        QString question11;
    } cases[] = {
        {"Windows1251", QByteArray::fromStdString(Cp1251Priroda + "\r\n" + Cp1251Priroda + "?\r\n"), Priroda,
         Priroda + "?"},
        {"Utf8WithMark", QByteArray::fromStdString("\xEF\xBB\xBF" + Utf8Priroda + "\r\n" + Utf8Priroda + "\r\n"),
         Priroda, Priroda},
        // One line of 1251 makes the whole file 1251, UTF-8 line included.
        {"Utf8LineInA1251File", QByteArray::fromStdString(Cp1251Priroda + "\r\n\xD0\x9F\r\n"), Priroda,
         QString::fromUtf8("Рџ")},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps one case's file from being read by the next.
        GameFolder folder(GameFolder::Start::Empty);
        folder.Write(QStringLiteral("que/vopros.txt"), c.file);
        LoadedBank loaded;
        loaded.Load();
        EXPECT_EQ(loaded.Shown(loaded.titles[1]), c.title1) << c.name;
        EXPECT_EQ(loaded.Shown(loaded.bank.Questions[1][1]), c.question11) << c.name;
    }
}

// The whole block is taken, because Ё (U+0401) and ё (U+0451) lie outside the run from А (U+0410)
// to я (U+044F).
bool IsCyrillic(QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; }

// The share of letters that are Cyrillic: mojibake and replacement characters bring it down.
double CyrillicShare(const QString& text) {
    int letters = 0, cyrillic = 0;
    for (const QChar c : text) {
        // Digits, blanks and signs count neither way: "Природа 1?" has 7 Cyrillic letters of 7, a
        // share of 1.0.
        if (!c.isLetter()) continue;
        ++letters;
        cyrillic += IsCyrillic(c);
    }
    // A text without letters gets 0.0, which avoids dividing by zero and fails both checks that
    // use the share.
    return letters == 0 ? 0.0 : double(cyrillic) / letters;
}

TEST(SampleBank, IsThirtyOneWindows1251LinesWithCrLf) {
    QFile file(QStringLiteral(TARVELIN_SAMPLE_DIR "/que/vopros.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Equal counts of the pair, of LF and of CR mean that no break stands alone.
    EXPECT_EQ(bytes.count("\r\n"), 31);
    EXPECT_EQ(bytes.count('\n'), 31);
    EXPECT_EQ(bytes.count('\r'), 31);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.contains('\x1A'));
}

TEST(SampleBank, LoadsThirtyOneReadableRussianItems) {
    GameFolder folder(GameFolder::Start::Sample);
    LoadedBank loaded;
    loaded.Load();
    EXPECT_FALSE(loaded.bank.Encoding.LooksUtf8());

    const QFontMetrics titleFont(Fonts::Sans(31));
    const QFontMetrics questionFont(Fonts::Comic(33));
    for (int theme = 1; theme <= tarvelin::ThemeCount; ++theme) {
        const QString title = loaded.Shown(loaded.titles[theme]);
        ASSERT_FALSE(title.isEmpty()) << "title " << theme;
        // Exact comparison works here, as a number divided by itself is exactly 1.0; a single
        // Latin letter in a title fails.
        EXPECT_EQ(CyrillicShare(title), 1.0) << title.toStdString();
        // A question mark is also what a lossy conversion leaves for a letter it cannot hold.
        // Questions end in one by right, so only titles are checked for it.
        EXPECT_FALSE(title.contains(QChar::ReplacementCharacter) || title.contains(u'?')) << title.toStdString();
        // The title stands left of its theme's first question button, 171 pixels on.
        EXPECT_LE(titleFont.horizontalAdvance(title), 171 - 8) << title.toStdString();
    }
    std::vector<Text> questions;
    for (int theme = 1; theme <= tarvelin::ThemeCount; ++theme)
        for (int level = 1; level <= tarvelin::LevelCount; ++level) questions.push_back(loaded.bank.Questions[theme][level]);
    questions.push_back(loaded.bank.PrizeQuestion);
    for (const Text& bytes : questions) {
        const QString question = loaded.Shown(bytes);
        ASSERT_FALSE(question.isEmpty());
        // Looser than for titles, to let a few Latin letters through: 1 in 21 gives about 0.952
        // and passes, 1 in 20 gives 0.95 and fails.
        EXPECT_GT(CyrillicShare(question), 0.95) << question.toStdString();
        EXPECT_FALSE(question.contains(QChar::ReplacementCharacter)) << question.toStdString();
        EXPECT_TRUE(question.endsWith(u'?')) << question.toStdString();
        // It fits the question card's text area, word-wrapped.
        const QRect fits = questionFont.boundingRect(QRect(0, 0, 377, 10000),
                                                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, question);
        // Wrapping breaks between words only, so one word wider than 377 pixels shows up as too
        // great a width. The 10000 given as height leaves room for any extra lines, which then
        // show up in the height.
        EXPECT_LE(fits.width(), 377) << question.toStdString();
        EXPECT_LE(fits.height(), 361) << fits.height() << " " << question.toStdString();
    }
}

}  // namespace
