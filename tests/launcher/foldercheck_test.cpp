// SPDX-License-Identifier: GPL-3.0-or-later
// The folder check on crafted game folders: each must give exactly its findings (kind, file,
// line), in the game's own reading, decoding and measuring.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <functional>
#include <tuple>

#include "CraftedFolder.h"
#include "FolderCheck.h"

namespace tarvelin::launcher {
namespace {

const QString Questions = QStringLiteral("que/vopros.txt");

struct Expected {
    Kind kind;
    std::string file;
    int line;
    bool operator==(const Expected&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Expected& e) {
    return out << "{" << e.kind << ", " << e.file << ", line " << e.line << "}";
}

struct Case {
    const char* name;
    std::function<void(CraftedFolder&)> craft;
    std::vector<Expected> findings;
    const char* messagePart = "";  // a part the first finding's message must hold
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Changes some lines of the sample's question file.
std::function<void(CraftedFolder&)> Lines(std::function<void(QList<QByteArray>&)> change) {
    return [change](CraftedFolder& folder) {
        QList<QByteArray> lines = CraftedFolder::SampleLines();
        change(lines);
        folder.WriteLines(lines);
    };
}

std::function<void(CraftedFolder&)> SetLine(int line, const QString& text) {
    return Lines([line, text](QList<QByteArray>& lines) { lines[line - 1] = Cp1251(text); });
}

// The sample's question file re-encoded.
std::function<void(CraftedFolder&)> Encoded(const char* encoding, bool mark) {
    return [encoding, mark](CraftedFolder& folder) {
        QFile file(folder.Path(Questions));
        file.open(QIODevice::ReadOnly);
        QStringDecoder decode("windows-1251");
        const QString text = decode(file.readAll());
        file.close();
        QStringEncoder encode(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        folder.Write(Questions, encode(text));
    };
}

// A file of the encoding corpus (tests/launcher/encodings) as the question file.
std::function<void(CraftedFolder&)> CorpusFile(const char* name) {
    return [name](CraftedFolder& folder) {
        QFile file(QStringLiteral(TARVELIN_ENCODINGS_DIR "/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        folder.Write(Questions, file.readAll());
    };
}

// The first lines of a file of the encoding corpus as the question file.
std::function<void(CraftedFolder&)> CorpusLines(const char* name, int count) {
    return [name, count](CraftedFolder& folder) {
        QFile file(QStringLiteral(TARVELIN_ENCODINGS_DIR "/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        QByteArray bytes;
        for (int line = 0; line < count; ++line) bytes += file.readLine();
        folder.Write(Questions, bytes);
    };
}

// Changes some lines of the sample's question file, written back in UTF-8.
std::function<void(CraftedFolder&)> Utf8Lines(std::function<void(QStringList&)> change) {
    return [change](CraftedFolder& folder) {
        QStringList lines;
        QStringDecoder decode("windows-1251");
        for (const QByteArray& line : CraftedFolder::SampleLines()) lines << decode(line);
        change(lines);
        folder.Write(Questions, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    };
}

// A UTF-8 file with line 12 pasted from a Windows-1251 one.
void Utf8FileWithOneWindowsLine(CraftedFolder& folder) {
    Utf8Lines([](QStringList&) {})(folder);
    QFile file(folder.Path(Questions));
    file.open(QIODevice::ReadOnly);
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    lines[11] = Cp1251(QStringLiteral("Какую планету называют Красной?\r"));
    folder.Write(Questions, lines.join('\n'));
}

// Renames a file or folder of the sample's copy.
std::function<void(CraftedFolder&)> Renamed(const char* from, const char* to) {
    return [from, to](CraftedFolder& folder) {
        ASSERT_TRUE(QDir().rename(folder.Path(QString::fromLatin1(from)), folder.Path(QString::fromLatin1(to))))
            << from;
    };
}

QImage Solid(int width, int height, QColor colour) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A picture of the given size like the sample's: a tile on a magenta background.
QImage Tile(int width, int height) {
    QImage picture = Solid(width, height, QColor(255, 0, 255));
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) picture.setPixelColor(x, y, QColor(0, 128, 255));
    return picture;
}

std::function<void(CraftedFolder&)> Picture(const char* file, QImage picture) {
    return [file, picture](CraftedFolder& folder) { folder.WritePicture(QString::fromLatin1(file), picture); };
}

std::function<void(CraftedFolder&)> Bytes(const char* file, QByteArray bytes) {
    return [file, bytes](CraftedFolder& folder) { folder.Write(QString::fromLatin1(file), bytes); };
}

const QString LongQuestion = QString(QStringLiteral("Сколько будет два плюс два? ")).repeated(9).left(241);
const std::string Q = "que/vopros.txt";

const Case Cases[] = {
    {"Sample", [](CraftedFolder&) {}, {}},
    {"SampleInUtf8", Encoded("UTF-8", false), {}},
    {"SampleInUtf8WithMark", Encoded("UTF-8", true), {}},
    {"TrailingBlankLineIsHarmless", Lines([](QList<QByteArray>& l) { l.append(""); }), {}},
    // errors
    {"NoQueFolder", [](CraftedFolder& f) { f.Remove("que"); }, {{Kind::FolderMissing, "que/", 0}}, "Invalid filename"},
    {"NoImFolder", [](CraftedFolder& f) { f.Remove("im"); }, {{Kind::FolderMissing, "im/", 0}}},
    {"NoQuestionFile", [](CraftedFolder& f) { f.Remove(Questions); }, {{Kind::QuestionFileUnreadable, Q, 0}},
     "«File not found»"},
    {"QuestionFileIsAFolder",
     [](CraftedFolder& f) {
         f.Remove(Questions);
         QDir().mkpath(f.Path(Questions));
     },
     {{Kind::QuestionFileUnreadable, Q, 0}},
     "«File access denied»"},
    // The game refuses anything but a plain file, without waiting for a pipe's writer; so does the check.
    {"QuestionFileIsAPipe",
     [](CraftedFolder& f) {
         f.Remove(Questions);
         ASSERT_EQ(::mkfifo(QFile::encodeName(f.Path(Questions)).constData(), 0600), 0);
     },
     {{Kind::QuestionFileUnreadable, Q, 0}}, "«File access denied»"},
    {"PictureIsAPipe",
     [](CraftedFolder& f) {
         f.Remove("im/kor.bmp");
         ASSERT_EQ(::mkfifo(QFile::encodeName(f.Path("im/kor.bmp")).constData(), 0600), 0);
     },
     {{Kind::PictureUnreadable, "im/kor.bmp", 0}}, "это не картинка BMP"},
    {"LastLineMissing", Lines([](QList<QByteArray>& l) { l.removeLast(); }), {{Kind::TooFewLines, Q, 0}},
     "в файле 30 строк"},
    // A question of theme 1 left out: every later line moves up, so themes 2 to 5 get questions as
    // titles, which run far under the buttons.
    {"QuestionLeftOut", Lines([](QList<QByteArray>& l) { l.removeAt(3); }),
     {{Kind::TooFewLines, Q, 0},
      {Kind::TitleTooWide, Q, 7},
      {Kind::TitleTooWide, Q, 13},
      {Kind::TitleTooWide, Q, 19},
      {Kind::TitleTooWide, Q, 25}},
     "на месте названий тем 2 (строка 7), 3 (строка 13), 4 (строка 19), 5 (строка 25) стоят вопросы."},
    {"EmptyFile", Bytes("que/vopros.txt", ""), {{Kind::TooFewLines, Q, 0}}, "тема 1 целиком"},
    {"QuestionFileOf20MB", Bytes("que/vopros.txt", QByteArray(20 << 20, 'x')), {{Kind::HugeQuestionFile, Q, 0}},
     "файл вопросов огромный: 20 МБ; это не текст вопросов?"},
    // Questions saved from a word processor under the right name: one error, no line's measures.
    {"RtfDocument",
     [](CraftedFolder& f) {
         QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 ";
         for (const QByteArray& line : CraftedFolder::SampleLines()) rtf += line + "\\par\r\n";
         f.Write(Questions, rtf + "}");
     },
     {{Kind::DocumentFile, Q, 0}}, "документ RTF"},
    {"DocxDocument",
     Bytes("que/vopros.txt", QByteArray("PK\x03\x04\x14\0\x06\0\x08\0\0\0!\0[Content_Types].xml PK\x03\x04word/document.xml", 55)),
     {{Kind::DocumentFile, Q, 0}}, "документ Word (.docx)"},
    // What an unsafely removed USB stick leaves: the file's size, but zeros for its text.
    {"ZeroFilledFile", Bytes("que/vopros.txt", QByteArray(3000, '\0')), {{Kind::ZeroFilledFile, Q, 0}},
     "только нулевые байты"},
    {"Utf16WithMark", Encoded("UTF-16LE", true), {{Kind::WideEncoding, Q, 0}}, "UTF-16"},
    {"Utf16WithoutMark", Encoded("UTF-16LE", false), {{Kind::WideEncoding, Q, 0}}, "UTF-16"},
    {"Utf16BigEndian", Encoded("UTF-16BE", true), {{Kind::WideEncoding, Q, 0}}, "UTF-16"},
    {"Utf32", Encoded("UTF-32LE", true), {{Kind::WideEncoding, Q, 0}}, "UTF-32"},
    {"EmptyTitle", SetLine(7, ""), {{Kind::EmptyTitle, Q, 7}}},
    {"BlankTitle", SetLine(19, "   "), {{Kind::EmptyTitle, Q, 19}}},
    {"EmptyPrize", SetLine(31, ""), {{Kind::EmptyPrize, Q, 31}}},
    {"EmptyQuestion", SetLine(8, ""), {{Kind::EmptyQuestion, Q, 8}}, "пустой вопрос: его карточка выйдет без текста"},
    {"BlankQuestion", SetLine(30, "   "), {{Kind::EmptyQuestion, Q, 30}}},
    {"PictureMissing", [](CraftedFolder& f) { f.Remove("im/priz.bmp"); }, {{Kind::PictureUnreadable, "im/priz.bmp", 0}},
     "Cannot open file"},
    // Without the miss picture nearly every turn brings an error box: no game to play in a lesson.
    {"MissPictureMissing", [](CraftedFolder& f) { f.Remove("im/mimo.bmp"); }, {{Kind::PictureUnreadable, "im/mimo.bmp", 0}},
     "при каждом промахе, а их в игре около 80"},
    {"PngNamedBmp", Bytes("im/kor.bmp", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)),
     {{Kind::PictureUnreadable, "im/kor.bmp", 0}}, "картинка PNG"},
    {"JpegNamedBmp", Bytes("im/mimo.bmp", QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)),
     {{Kind::PictureUnreadable, "im/mimo.bmp", 0}}, "картинка JPEG"},
    {"GifNamedBmp", Bytes("im/1end.bmp", "GIF89a\x01\0\x01\0"), {{Kind::PictureUnreadable, "im/1end.bmp", 0}},
     "картинка GIF"},
    {"CutOffBmp",
     [](CraftedFolder& f) {
         QFile file(f.Path("im/5end.bmp"));
         file.open(QIODevice::ReadOnly);
         const QByteArray bytes = file.readAll();
         file.close();
         f.Write("im/5end.bmp", bytes.left(bytes.size() / 2));
     },
     {{Kind::PictureUnreadable, "im/5end.bmp", 0}},
     "«Bitmap image is not valid»"},
    {"TextNamedBmp", Bytes("im/2end.bmp", "hello"), {{Kind::PictureUnreadable, "im/2end.bmp", 0}}, "это не картинка BMP"},
    // warnings
    {"WideTitles", Lines([](QList<QByteArray>& l) {
         l[0] = Cp1251("Математика");
         l[6] = Cp1251("Русский язык");
     }),
     {{Kind::TitleTooWide, Q, 1}, {Kind::TitleTooWide, Q, 7}}, "«Математика»"},
    {"LongQuestion", SetLine(2, LongQuestion), {{Kind::QuestionTooLong, Q, 2}}, "из 241"},
    {"QuestionOfAMegabyte", Lines([](QList<QByteArray>& l) { l[16] = Cp1251(QStringLiteral("Кто это? ")).repeated(1 << 17); }),
     {{Kind::QuestionTooLong, Q, 17}}, "из более чем 4096"},
    {"WordWiderThanTheCard", SetLine(20, QStringLiteral("Что такое ") + QString(40, u'ж') + u'?'),
     {{Kind::QuestionTooLong, Q, 20}}, "шире карточки"},
    {"LongPrize", SetLine(31, LongQuestion), {{Kind::QuestionTooLong, Q, 31}}},
    {"ExtraLine", Lines([](QList<QByteArray>& l) { l.append(Cp1251("лишний вопрос")); }),
     {{Kind::TooManyLines, Q, 32}}, "в файле 32 строки"},
    {"LostLetters", Lines([](QList<QByteArray>& l) { l[2] = "??????? ????? 2+2?"; }),
     {{Kind::SuspectCharacters, Q, 3}}, "знаки «?»"},
    {"LineInDosCodePage", Lines([](QList<QByteArray>& l) {
         QStringEncoder dos("IBM866");
         l[13] = dos(QStringLiteral("Какая река самая длинная в России?"));
     }),
     {{Kind::StrayEncoding, Q, 14}}, "DOS (866)"},
    {"ControlCharacter", SetLine(5, QStringLiteral("Кто\x07 это?")), {{Kind::SuspectCharacters, Q, 5}}, "код 7"},
    {"CtrlZ", Lines([](QList<QByteArray>& l) { l[8].insert(3, '\x1A'); }), {{Kind::SuspectCharacters, Q, 9}},
     "Ctrl-Z"},
    {"Utf8LineIn1251File", Lines([](QList<QByteArray>& l) { l[10] = QStringLiteral("Где живёт ёж?").toUtf8(); }),
     {{Kind::StrayEncoding, Q, 11}}, "UTF-8"},
    // A paste from a UTF-8 text into the middle of a line: that part shows wrong, the rest right.
    {"HalfUtf8LineIn1251File",
     Lines([](QList<QByteArray>& l) { l[10] = QStringLiteral("Где живёт ").toUtf8() + Cp1251(QStringLiteral("ёж зимой?")); }),
     {{Kind::StrayEncoding, Q, 11}}, "вместо «Где живёт»"},
    // Other Cyrillic code pages: one error for the file, naming its encoding.
    {"Koi8", CorpusFile("sample.koi8-r.txt"), {{Kind::WrongEncoding, Q, 0}}, "в кодировке KOI8-R"},
    {"Koi8Ukrainian", CorpusFile("uk.koi8-u.txt"), {{Kind::WrongEncoding, Q, 0}}, "KOI8-R"},
    {"Iso88595", CorpusFile("sample.iso-8859-5.txt"), {{Kind::WrongEncoding, Q, 0}}, "ISO-8859-5"},
    {"MacCyrillic", CorpusFile("be.maccyrillic.txt"), {{Kind::WrongEncoding, Q, 0}}, "Mac OS"},
    {"Dos866", CorpusFile("ru.cp866.txt"), {{Kind::WrongEncoding, Q, 0}}, "DOS (866)"},
    {"Dos855", CorpusFile("sample.cp855.txt"), {{Kind::WrongEncoding, Q, 0}}, "DOS (855)"},
    {"ShowsWhatTheGameWouldShow", CorpusFile("sample.koi8-r.txt"), {{Kind::WrongEncoding, Q, 0}}, "«Природа» игра покажет как «"},
    // Lines missing as well: both are told, the encoding first.
    {"ShortFileInKoi8", CorpusLines("sample.koi8-r.txt", 5), {{Kind::WrongEncoding, Q, 0}, {Kind::TooFewLines, Q, 0}},
     "в кодировке KOI8-R"},
    {"ShortFileInUtf16", CorpusLines("sample.utf-16le.txt", 5),
     {{Kind::WideEncoding, Q, 0}, {Kind::TooFewLines, Q, 0}}},
    {"ShortUtf8FileWithAWindowsLine", Lines([](QList<QByteArray>& l) {
         QStringDecoder decode("windows-1251");
         for (qsizetype i = 1; i < 20; ++i) l[i] = QString(decode(l[i])).toUtf8();
         l.resize(20);
     }),
     {{Kind::MixedEncoding, Q, 1}, {Kind::TooFewLines, Q, 0}}},
    // Shown right: Ukrainian and Belarusian in Windows-1251 and UTF-8.
    {"UkrainianIn1251", CorpusFile("uk.cp1251.txt"), {}},
    {"BelarusianIn1251", CorpusFile("be.cp1251.txt"), {}},
    {"UkrainianInUtf8", CorpusFile("uk.utf-8.txt"), {}},
    {"UkrainianTitlesInARussianFile", Lines([](QList<QByteArray>& l) {
         l[0] = Cp1251(QStringLiteral("Ієрархія"));
         l[6] = Cp1251(QStringLiteral("Кіраўнік"));
     }),
     {}},
    // A UTF-8 file with one line pasted from a Windows-1251 one: the game reads it all as Windows-1251.
    {"Utf8FileWithOneWindowsLine", Utf8FileWithOneWindowsLine, {{Kind::MixedEncoding, Q, 12}},
     "файл записан в UTF-8, но строка 12 — в кодировке Windows-1251"},
    {"Utf8FileWithOneDamagedLine",
     [](CraftedFolder& f) {
         Utf8Lines([](QStringList&) {})(f);
         QFile file(f.Path(Questions));
         file.open(QIODevice::ReadOnly);
         QByteArray bytes = file.readAll();
         file.close();
         f.Write(Questions, bytes.insert(bytes.indexOf("\r\n", bytes.indexOf("\r\n") + 1) - 3, "\xA3\x04"));
     },
     {{Kind::MixedEncoding, Q, 2}}, "но в строке 2 есть байты, которые не могут быть UTF-8"},
    // Question marks of the text itself, and what a lossy save leaves.
    {"QuestionMarksOfTheText", Lines([](QList<QByteArray>& l) {
         l[1] = Cp1251(QStringLiteral("Кто открыл Америку??"));
         l[2] = Cp1251(QStringLiteral("Что?Где?Когда?"));
         l[3] = Cp1251(QStringLiteral("Что написано на https://ru.wikipedia.org/w/index.php?title=Кит?"));
         l[4] = Cp1251(QStringLiteral("2 + ? = 5"));
     }),
     {}},
    {"LostRootSign", SetLine(8, QStringLiteral("Чему равен ?16?")), {{Kind::SuspectCharacters, Q, 8}}, "знаки «?»"},
    {"CtrlZAfterTheLastLine", Lines([](QList<QByteArray>& l) { l[30] += "\r\n\x1A"; }), {}},
    // Characters the game's fonts do not draw: signs no font of this machine has, since a desktop
    // with an emoji font (as many have) draws an emoji, and the check then rightly says nothing.
    {"UndrawnSignInATitle", Utf8Lines([](QStringList& l) { l[0] = QStringLiteral("Земля \U0001D800"); }),
     {{Kind::MissingGlyph, Q, 1}}, "знак «\U0001D800» (U+1D800) игра покажет квадратиком"},
    {"UndrawnSignInAQuestion", Utf8Lines([](QStringList& l) { l[2] = QStringLiteral("Где живёт \U0001D801?"); }),
     {{Kind::MissingGlyph, Q, 3}}, "U+1D801"},
    {"StressMarkInATitle", Utf8Lines([](QStringList& l) { l[6] = QStringLiteral("За\u0301мок"); }),
     {{Kind::MissingGlyph, Q, 7}}, "(U+0301) над буквой пропадёт"},
    {"StressMarkInAQuestion", Utf8Lines([](QStringList& l) { l[7] = QStringLiteral("Что такое за\u0301мок?"); }), {}},
    // One line too many in the middle: every later line moved down.
    {"EnterInsideAQuestion",
     Lines([](QList<QByteArray>& l) {
         const QByteArray line = l[2];
         const qsizetype comma = line.indexOf(',') + 1;
         l[2] = line.left(comma);
         l.insert(3, line.mid(comma + 1));
     }),
     {{Kind::ExtraLine, Q, 4},
      {Kind::TitleTooWide, Q, 7},
      {Kind::TitleTooWide, Q, 13},
      {Kind::TitleTooWide, Q, 19},
      {Kind::TitleTooWide, Q, 25},
      {Kind::TooManyLines, Q, 32}},
     "Соедините строки 3 и 4"},
    {"BlankLineBetweenThemes", Lines([](QList<QByteArray>& l) { l.insert(6, ""); }),
     {{Kind::ExtraLine, Q, 7},
      {Kind::TitleTooWide, Q, 13},
      {Kind::TitleTooWide, Q, 19},
      {Kind::TitleTooWide, Q, 25},
      {Kind::TooManyLines, Q, 32}},
     "пустая строка 7 лишняя"},
    // Names in other letters, as Windows computers make them.
    {"NamesInCapitals",
     [](CraftedFolder& f) {
         Renamed("que/vopros.txt", "que/Vopros.txt")(f);
         Renamed("im/kor.bmp", "im/KOR.BMP")(f);
         Renamed("im", "IM")(f);
     },
     {}},
    {"TwoNamesDifferingInCase",
     [](CraftedFolder& f) {
         Renamed("im/kor.bmp", "im/Kor.bmp")(f);
         QFile::copy(f.Path("im/Kor.bmp"), f.Path("im/KOR.BMP"));
     },
     {{Kind::PictureUnreadable, "im/kor.bmp", 0}}, "im/KOR.BMP, im/Kor.bmp"},
    {"QuestionFileWithASecondExtension", Renamed("que/vopros.txt", "que/vopros.txt.txt"),
     {{Kind::QuestionFileUnreadable, Q, 0}}, "есть файл «vopros.txt.txt»: переименуйте его в vopros.txt"},
    {"PictureWithASecondExtension", Renamed("im/priz.bmp", "im/priz.bmp.bmp"), {{Kind::PictureUnreadable, "im/priz.bmp", 0}},
     "есть «priz.bmp.bmp»: переименуйте её в priz.bmp"},
    {"PictureInAnotherFormat", Renamed("im/5end.bmp", "im/5end.png"), {{Kind::PictureUnreadable, "im/5end.bmp", 0}},
     "есть «5end.png»: откройте её в графическом редакторе и сохраните в формате BMP"},
    {"PictureTooLarge", Picture("im/kor.bmp", Tile(120, 120)), {{Kind::PictureCropped, "im/kor.bmp", 0}},
     "середина 50 × 50"},
    {"UsedPictureTooLarge", Picture("im/4end.bmp", Tile(40, 30)), {{Kind::PictureCropped, "im/4end.bmp", 0}},
     "середина 37 × 30"},
    {"PictureMuchSmaller", Picture("im/3end.bmp", Tile(12, 30)), {{Kind::PictureTooSmall, "im/3end.bmp", 0}}},
    {"PictureFitsExactly", Picture("im/priz.bmp", Tile(50, 50)), {}},
    {"PictureAllOneColour", Picture("im/mimo.bmp", Solid(46, 46, QColor(0, 0, 200))),
     {{Kind::PictureMostlyTransparent, "im/mimo.bmp", 0}}, "100%"},
};

class FolderCheck : public testing::TestWithParam<Case> {};

TEST_P(FolderCheck, GivesExactlyItsFindings) {
    const Case& c = GetParam();
    CraftedFolder folder;
    c.craft(folder);
    const std::vector<Finding> findings = CheckGameFolder(QFile::encodeName(folder.Path()));
    std::vector<Expected> got;
    for (const Finding& f : findings) got.push_back({f.kind, f.file, f.line});
    EXPECT_EQ(got, c.findings);
    if (*c.messagePart && !findings.empty()) {
        EXPECT_NE(findings.front().message.find(c.messagePart), std::string::npos) << findings.front().message;
    }
    const QStringList report = ReportLines(findings);
    EXPECT_EQ(report.size(), static_cast<qsizetype>(findings.size()) + 1);
    EXPECT_EQ(report.back().startsWith(QStringLiteral("Игра готова")), c.findings.empty()) << report.back().toStdString();
}

// What the launcher checks before it hands over to the game: the same findings but what is measured
// on the game's fonts, so every error and the order they come in.
TEST_P(FolderCheck, TheErrorsScopeLeavesOutOnlyTheMeasures) {
    const Case& c = GetParam();
    CraftedFolder folder;
    c.craft(folder);
    std::vector<Expected> expected;
    for (const Expected& e : c.findings)
        if (e.kind != Kind::TitleTooWide && e.kind != Kind::QuestionTooLong && e.kind != Kind::MissingGlyph)
            expected.push_back(e);
    std::vector<Expected> got;
    for (const Finding& f : CheckGameFolder(QFile::encodeName(folder.Path()), CheckScope::Errors))
        got.push_back({f.kind, f.file, f.line});
    EXPECT_EQ(got, expected);
}

INSTANTIATE_TEST_SUITE_P(, FolderCheck, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Notepad reads a UTF-16 file right and can save it in UTF-8; a file in an 8-bit code page, or a
// UTF-8 one with a line in another, it reads as wrongly as the game: only the conversion is offered.
TEST(FolderCheckAdvice, NotepadIsAdvisedOnlyForAFileItReadsRight) {
    const struct {
        const char* name;
        std::function<void(CraftedFolder&)> craft;
        bool notepad;
    } cases[] = {
        {"Utf16", Encoded("UTF-16LE", true), true},
        {"Dos866", CorpusFile("ru.cp866.txt"), false},
        {"Koi8", CorpusFile("sample.koi8-r.txt"), false},
        {"Utf8FileWithOneWindowsLine", Utf8FileWithOneWindowsLine, false},
    };
    for (const auto& c : cases) {
        CraftedFolder folder;
        c.craft(folder);
        const std::vector<Finding> findings = CheckGameFolder(QFile::encodeName(folder.Path()));
        ASSERT_FALSE(findings.empty()) << c.name;
        const std::string& message = findings.front().message;
        EXPECT_NE(message.find("«Перекодировать в Windows-1251»"), std::string::npos) << c.name << ": " << message;
        EXPECT_EQ(message.find("«Сохранить как»") != std::string::npos, c.notepad) << c.name << ": " << message;
    }
}

TEST(FolderCheckFolder, MissingFolderOrAFile) {
    CraftedFolder folder;
    for (const QString& path : {folder.Path("nowhere"), folder.Path(Questions)}) {
        const std::vector<Finding> findings = CheckGameFolder(QFile::encodeName(path));
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].kind, Kind::NoGameFolder);
        EXPECT_TRUE(HasErrors(findings));
    }
}

// The check holds no more of a huge file than the game does, and says what it is.
TEST(FolderCheckFolder, AQuestionFileOfAGigabyteIsAnErrorCheckedWithinBoundedMemory) {
    CraftedFolder folder;
    QFile file(folder.Path(Questions));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(qint64{1} << 30));  // a hole: no disk taken
    file.close();
    const std::vector<Finding> findings = CheckGameFolder(QFile::encodeName(folder.Path()));
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss * 1024L, 300L << 20);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, Kind::HugeQuestionFile);
    EXPECT_NE(findings[0].message.find("огромный: 1 ГБ"), std::string::npos) << findings[0].message;
}

TEST(FolderCheckFolder, LeavesTheWorkingDirectoryWhereItWas) {
    const QString before = QDir::currentPath();
    CraftedFolder folder;
    folder.Remove("im");
    CheckGameFolder(QFile::encodeName(folder.Path()));
    EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace
}  // namespace tarvelin::launcher
