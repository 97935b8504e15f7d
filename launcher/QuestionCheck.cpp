// SPDX-License-Identifier: GPL-3.0-or-later
// The question file's part of the folder check.
#include "QuestionCheck.h"

#include <QFileInfo>
#include <QFontInfo>
#include <algorithm>
#include <array>
#include <optional>
#include <cstring>

#include "BankText.h"
#include "ByteSource.h"
#include "FileAccess.h"
#include "FileNames.h"
#include "FileSniff.h"
#include "Fonts.h"
#include "GameError.h"
#include "GameMeasures.h"
#include "GlyphCheck.h"
#include "LineCheck.h"
#include "LineReader.h"
#include "MainLayout.h"
#include "QuestionBank.h"
#include "QuestionFile.h"
#include "QuestionLayout.h"
#include "QuestionLines.h"
#include "Recode.h"
#include "RussianPlural.h"
#include "ShiftedLines.h"
#include "TextEncoding.h"

namespace tarvelin::launcher {

namespace {

const std::string FileName = QuestionFile::Name;
// No title's place or question card shows more than a few hundred characters: measuring the start
// of a line of megabytes says all there is to say, and costs no more than a short line.
constexpr qsizetype MeasuredCharacters = 4096;
// A line too many shows in the first lines after the 31st; a file of thousands of lines is no
// question file moved by one.
constexpr int LinesKept = 2 * QuestionLineCount;

// What makes the file one the game reads. Notepad reads a UTF-16 file right and saves it again in
// UTF-8; any other it reads as the game does, as Windows-1251, and a save there keeps the wrong
// letters: only the launcher's conversion, which knows the file's encoding, helps then.
std::string HowToConvert(bool notepadReadsIt) {
    const std::string button =
        " Нажмите «Перекодировать в Windows-1251» в окне запуска (или: tarvelin-start --convert ПАПКА)";
    if (!notepadReadsIt) return button + ". Блокнот прочитает этот файл так же неверно, как игра.";
    return button + ", или откройте файл в Блокноте, выберите «Файл» → «Сохранить как», в поле «Кодировка» "
                    "выберите «UTF-8» (или «ANSI», то есть Windows-1251) и сохраните.";
}

std::string Quoted(const QString& text) { return "«" + text.toStdString() + "»"; }

// What the teacher can do about the message the game shows for an unreadable file.
std::string AdviceFor(const std::string& message) {
    const std::string folder = MatchGameFile("que").path;
    if (message == QuestionFileMessage(ENOENT)) {
        const std::string near = NearMissName(folder, "vopros.txt");
        if (!near.empty())
            return "В папке que есть файл «" + near + "»: переименуйте его в vopros.txt (Windows прячет "
                   "расширение «.txt», поэтому лишнее окончание имени там не видно).";
        return "Положите файл вопросов в папку que под именем vopros.txt.";
    }
    if (message == QuestionFileMessage(EACCES)) {
        for (const std::string& path : {folder, MatchGameFile(FileName).path})
            if (const std::string problem = ReadProblem(path); !problem.empty()) return "Похоже, " + problem + ".";
        return "Проверьте, что vopros.txt — это обычный файл (не папка и не канал) и что его разрешено читать.";
    }
    if (!MatchGameFile(FileName).rivals.empty()) return "Удалите или переименуйте лишний.";
    return "Проверьте диск и файл, скопируйте файл заново.";
}

// No question file comes near this: 31 lines of a screenful each take a few megabytes at most.
// The check holds the whole file, so a larger one is told and not read.
constexpr qint64 LargestFile = 16 << 20;

// The file's bytes, read as the game opens it, up to one byte past `limit`: a named pipe with no
// writer reads as empty.
QByteArray WholeFile(qint64 limit) {
    const QuestionFileCalls calls = QuestionFileCalls::System();
    QuestionFile file(calls);
    file.Open();
    QByteArray bytes;
    char buffer[64 * 1024];
    while (bytes.size() <= limit)
        if (const std::size_t got = file.Read(buffer, sizeof buffer))
            bytes.append(buffer, static_cast<qsizetype>(got));
        else
            break;
    file.Close();
    return bytes;
}

// "1 ГБ", "1,5 ГБ", "20 МБ".
std::string SizeText(qint64 bytes) {
    const bool gigabytes = bytes >= (qint64{1} << 30);
    QString number = QString::number(double(bytes) / double(qint64{1} << (gigabytes ? 30 : 20)), 'f', 1);
    number.replace(u'.', u',');
    if (number.endsWith(QStringLiteral(",0"))) number.chop(2);
    return number.toStdString() + (gigabytes ? " ГБ" : " МБ");
}

std::string HugeMessage(qint64 bytes) {
    return "файл вопросов огромный: " + SizeText(bytes) +
           "; это не текст вопросов? Тридцать одна строка вопросов занимает несколько килобайт. Проверьте, "
           "что под именем vopros.txt лежит файл с вопросами, а не другой файл.";
}

// The question file is a word processor's document of the given kind (SniffDocumentKind).
std::string DocumentMessage(std::string_view kind) {
    return "это не обычный текст, а " + std::string(DocumentName(kind)) +
           ": игра покажет вместо тем и вопросов служебные знаки документа. Откройте файл в той программе, где "
           "писали вопросы, и сохраните его как «Обычный текст» (.txt) под именем vopros.txt.";
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The lines the game reads from the file, counted by the game's own line reader, the last of them
// that holds more than blanks, and the first lines' texts.
struct LineCount {
    int lines = 0;
    int lastFilled = 0;
    std::vector<Text> first;  // up to LinesKept
};

LineCount CountLines(const QByteArray& bytes) {
    LineReader reader(ByteSource(bytes));
    LineCount count;
    while (!reader.AtEnd()) {
        Text line = reader.ReadLine();
        ++count.lines;
        if (line.find_first_not_of(" \t") != Text::npos) count.lastFilled = count.lines;
        if (count.lines <= LinesKept) count.first.push_back(std::move(line));
    }
    return count;
}

// Titles ending in a question mark most likely are questions moved up by a missing line.
std::string ShiftHint(const std::array<QString, ThemeCount + 1>& titles, int lines) {
    std::string themes;
    int count = 0;
    for (int theme = 1; theme <= ThemeCount && TitleLine(theme) <= lines; ++theme)
        if (titles[theme].trimmed().endsWith(u'?')) {
            themes += (count++ ? ", " : "") + std::to_string(theme) + " (строка " + std::to_string(TitleLine(theme)) + ")";
        }
    if (count == 0) return {};
    return std::string(" Похоже, так и есть: на месте ") + (count == 1 ? "названия темы " : "названий тем ") + themes +
           (count == 1 ? " стоит вопрос." : " стоят вопросы.");
}

std::string LineNumbers(const std::vector<StrayLine>& strays) {
    std::string text;
    for (const StrayLine& stray : strays) text += (text.empty() ? "" : ", ") + std::to_string(stray.line);
    return text;
}

std::string LineList(const std::vector<StrayLine>& strays) {
    return (strays.size() == 1 ? "строка " : "строки ") + LineNumbers(strays);
}

// The first line with letters, as the game would show it and as it was meant.
std::string Example(const std::vector<Text>& lines, const EncodingVerdict& verdict, const EncodingEvidence& shown) {
    for (const Text& line : lines) {
        if (std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            continue;
        const std::optional<std::string> meant = Iconv(line, IconvName(verdict.file), "UTF-8");
        if (!meant) break;
        const QString garbled = BankText(line, shown, 60), right = QString::fromStdString(*meant).left(60);
        return " Например, " + Quoted(right) + " игра покажет как " + Quoted(garbled) + ".";
    }
    return {};
}

std::string WrongEncodingMessage(const EncodingVerdict& verdict, const std::vector<Text>& lines,
                                 const EncodingEvidence& shown) {
    return "файл сохранён в кодировке " + CharsetName(verdict.file) +
           ", а игра читает только Windows-1251 и UTF-8: вместо букв она покажет другие знаки в каждой строке." +
           Example(lines, verdict, shown) + HowToConvert(IsWide(verdict.file));
}

std::string MixedEncodingMessage(const EncodingVerdict& verdict) {
    const bool one = verdict.strays.size() == 1;
    if (verdict.strays.front().charset == Charset::Utf8)
        return "файл записан в UTF-8, но в " + std::string(one ? "строке " : "строках ") +
               LineNumbers(verdict.strays) +
               " есть байты, которые не могут быть UTF-8 (наверное, текст повредился при копировании). Из-за этого "
               "игра прочитает весь файл как Windows-1251 и покажет непонятные буквы во всех строках. Перепечатайте " +
               (one ? "эту строку." : "эти строки.");
    return "файл записан в UTF-8, но " + LineList(verdict.strays) + (one ? " — в кодировке " : " — в кодировке ") +
           CharsetName(verdict.strays.front().charset) + " (наверное, " + (one ? "её вставили" : "их вставили") +
           " из другого файла). Из-за " + (one ? "неё" : "них") +
           " игра прочитает весь файл как Windows-1251 и покажет непонятные буквы во всех строках." +
           HowToConvert(false);
}

// The first UTF-8 part of a line otherwise in Windows-1251, as meant and as the game shows it.
std::string PartExample(const Text& line, const EncodingEvidence& shown) {
    const std::vector<ByteSpan> stretches = Utf8Stretches(line);
    if (stretches.empty()) return {};
    const Text part = line.substr(stretches.front().begin, stretches.front().end - stretches.front().begin);
    const QString meant = QString::fromStdString(part).trimmed().left(40);
    return ", например " + Quoted(BankText(part, shown, 80).trimmed()) + " вместо " + Quoted(meant);
}

std::string StrayMessage(const StrayLine& stray, const Text& line, const EncodingEvidence& shown) {
    if (stray.part)
        return "часть строки записана в UTF-8, а остальное — в Windows-1251, как весь файл: эту часть игра покажет "
               "непонятными буквами" + PartExample(line, shown) + ". Нажмите «Перекодировать в Windows-1251» или "
               "впишите эту часть заново.";
    if (stray.charset == Charset::Utf8)
        return "строка записана в UTF-8, а остальной файл — нет, поэтому игра читает весь файл как Windows-1251 и "
               "покажет здесь непонятные буквы. Сохраните весь файл в одной кодировке (UTF-8 или Windows-1251) или "
               "нажмите «Перекодировать в Windows-1251».";
    return "строка, похоже, записана в кодировке " + CharsetName(stray.charset) +
           ": игра покажет вместо русских букв значки. Сохраните файл в UTF-8 или Windows-1251 или нажмите "
           "«Перекодировать в Windows-1251».";
}

std::string TitleMessage(const QString& title, const Overrun& over) {
    return "название " + Quoted(title) + " не помещается перед кнопками вопросов: заходит под них на " +
           Pixels(over.pixels) + " (место — " + Pixels(over.place) + "). Помещается только " +
           Quoted(title.left(over.fittingChars)) + ". Сократите название.";
}

std::string QuestionMessage(const QString& question, const Overrun& over) {
    if (over.across)
        return "в вопросе есть слово (или строка без пробелов) шире карточки на " + Pixels(over.pixels) +
               " (ширина — " + Pixels(over.place) +
               "): игра не может его перенести, и оно обрежется по краям. Разбейте его пробелами или сократите.";
    // Only the start of a very long line is measured: its length is known to be past that.
    const bool whole = question.size() < MeasuredCharacters;
    const std::string total = whole ? std::to_string(question.size()) : "более чем " + std::to_string(MeasuredCharacters);
    const std::string extra = whole ? "примерно на " + Characters(question.size() - over.fittingChars)
                                    : "до " + Characters(over.fittingChars);
    return "вопрос не помещается на карточку: ему нужно на " + Pixels(over.pixels) +
           " больше, чем есть по высоте (" + Pixels(over.place) + "), конец обрежется. Помещаются примерно первые " +
           Characters(over.fittingChars) + " из " + total + ": сократите вопрос " + extra + ".";
}

std::string ExtraLineMessage(const ExtraLine& extra) {
    const std::string moved =
        " все строки после неё съехали на одну вниз, и на месте названий тем оказались вопросы (или пустота).";
    if (extra.blank)
        return "пустая строка " + std::to_string(extra.line) + " лишняя:" + moved + " Удалите эту строку.";
    if (extra.line > 0)
        return "строка " + std::to_string(extra.line) + ", похоже, — продолжение строки " +
               std::to_string(extra.line - 1) + ": внутри вопроса нажали Enter, и" + moved + " Соедините строки " +
               std::to_string(extra.line - 1) + " и " + std::to_string(extra.line) +
               " в одну (удалите перенос в конце строки " + std::to_string(extra.line - 1) + ").";
    return "в строках " + std::to_string(extra.first) + "–" + std::to_string(extra.last) +
           " одна строка лишняя (внутри вопроса нажали Enter или вставили пустую строку):" + moved +
           " Найдите её и соедините с предыдущей или удалите.";
}

std::string MissingGlyphMessage(const std::vector<MissingGlyph>& missing, bool title, const QFont& font) {
    return DescribeMissing(missing) + ": шрифт " + std::string(title ? "названий тем" : "карточки вопроса") + " (" +
           QFontInfo(font).family().toStdString() + ") и запасные шрифты системы " +
           (missing.size() == 1 ? "этого знака" : "этих знаков") + " не рисуют. Замените " +
           (missing.size() == 1 ? "его" : "их") + " словами или обычными буквами.";
}

// The bytes the game read for a line of the file (1..31).
const Text& TextOfLine(const QuestionBank& bank, const std::array<Text, ThemeCount + 1>& titles, int line) {
    static const Text none;
    const LineItem item = ItemOfLine(line);
    switch (item.part) {
        case LineItem::Part::Title: return titles[item.theme];
        case LineItem::Part::Question: return bank.Questions[item.theme][item.level];
        case LineItem::Part::Prize: return bank.PrizeQuestion;
        case LineItem::Part::None: return none;
    }
    return none;
}

// A line that shows nothing on screen: no text, or blanks only.
bool ShowsNothing(const QString& text) { return text.trimmed().isEmpty(); }

// The line of the first Ctrl-Z in the file, which the game takes for the end of that line's text.
int CtrlZLine(const QByteArray& bytes) {
    const qsizetype at = bytes.indexOf('\x1A');
    return at < 0 ? 0 : static_cast<int>(bytes.left(at).count('\n')) + 1;
}

}  // namespace

void CheckQuestionLine(std::vector<Finding>& findings, int line, const Text& bytes, const QString& text,
                       const EncodingEvidence& encoding, LineFaces* faces, bool extraHere) {
    const LineItem item = ItemOfLine(line);
    const bool title = item.part == LineItem::Part::Title;
    const bool prize = item.part == LineItem::Part::Prize;
    const bool empty = ShowsNothing(text);
    if (title && empty && !extraHere)
        findings.push_back({Kind::EmptyTitle, FileName, line,
                            "пустое название темы: над её кнопками не будет ничего. Впишите название в эту строку."});
    if (prize && empty)
        findings.push_back({Kind::EmptyPrize, FileName, line,
                            "пустой призовой вопрос: на карточке приза не будет текста. Впишите вопрос в эту строку."});
    // Without the faces (the Errors scope), nothing is measured on the game's fonts.
    const bool measured = faces && !empty;
    if (title && measured)
        if (const auto over = TitleOverrun(item.theme, text))
            findings.push_back({Kind::TitleTooWide, FileName, line, TitleMessage(text, *over)});
    if (!title && measured)
        if (const auto over = QuestionOverrun(text))
            findings.push_back({Kind::QuestionTooLong, FileName, line, QuestionMessage(text, *over)});
    const std::string suspect = SuspectCharacters(bytes, encoding.LooksUtf8());
    if (!suspect.empty()) findings.push_back({Kind::SuspectCharacters, FileName, line, suspect});
    if (!faces) return;
    const std::vector<MissingGlyph> missing = (title ? faces->titleGlyphs : faces->cardGlyphs).Missing(text);
    if (!missing.empty())
        findings.push_back(
            {Kind::MissingGlyph, FileName, line, MissingGlyphMessage(missing, title, title ? faces->title : faces->card)});
}


void CheckQuestionFile(std::vector<Finding>& findings, CheckScope scope) {
    const std::string folder = MatchGameFile("que").path;
    if (!QFileInfo(QString::fromStdString(folder)).isDir()) {
        findings.push_back({Kind::FolderMissing, "que/", 0,
                            "папки que нет: игра покажет ошибку «" + QuestionFileMessage(ENOTDIR) +
                                "», и ни тем, ни вопросов не будет. Создайте папку que и положите в неё vopros.txt."});
        return;
    }

    // The game's own reading: the same texts, the same encoding decision, the same messages.
    QuestionBank bank;
    std::array<Text, ThemeCount + 1> titleBytes;
    try {
        bank.LoadQuestions([&titleBytes](int theme, const Text& title) { titleBytes[theme] = title; });
    } catch (const GameError& error) {
        findings.push_back({Kind::QuestionFileUnreadable, FileName, 0,
                            "игра не сможет прочитать файл вопросов и покажет ошибку «" + std::string(error.what()) +
                                "». " + AdviceFor(error.what())});
        return;
    }

    const qint64 size = QFileInfo(QString::fromStdString(MatchGameFile(FileName).path)).size();  // as the game finds it
    if (size > LargestFile) {
        findings.push_back({Kind::HugeQuestionFile, FileName, 0, HugeMessage(size)});
        return;
    }
    QByteArray bytes;
    try {
        bytes = WholeFile(LargestFile);
    } catch (const GameError&) {
        return;  // gone since the game's reading: nothing more to say
    }
    if (bytes.size() > LargestFile) {  // grown since it was measured
        findings.push_back({Kind::HugeQuestionFile, FileName, 0, HugeMessage(bytes.size())});
        return;
    }

    if (OnlyZeroBytes(View(bytes))) {
        findings.push_back({Kind::ZeroFilledFile, FileName, 0,
                            "файл испорчен: в нём нет текста, только нулевые байты (так бывает, если флешку вынули, "
                            "не дождавшись конца записи). Возьмите файл вопросов из копии или впишите вопросы заново "
                            "в редакторе («Редактировать…»)."});
        return;  // no line, no encoding to speak of
    }
    if (const std::string_view kind = SniffDocumentKind(View(bytes)); !kind.empty()) {
        findings.push_back({Kind::DocumentFile, FileName, 0, DocumentMessage(kind)});
        return;  // its lines are the document's markup: their measures would mislead
    }

    const LineCount count = CountLines(bytes);
    const EncodingVerdict verdict = DetectEncoding(ReadPart(View(bytes)));
    std::array<QString, ThemeCount + 1> titles;
    for (int theme = 1; theme <= ThemeCount; ++theme)
        titles[theme] = BankText(titleBytes[theme], bank.Encoding, MeasuredCharacters);
    const int lines = count.lines;
    // Missing lines stay missing whatever the encoding: the teacher hears of both at once.
    const auto tooFewLines = [&] {
        if (lines < QuestionLineCount)
            // No line to name: the missing ones are not in the file; the message says which they are.
            findings.push_back({Kind::TooFewLines, FileName, 0,
                                "в файле " + Lines(lines) + ", а игра читает " + std::to_string(QuestionLineCount) +
                                    ". Пустыми останутся: " + MissingPlaces(lines) +
                                    ". Если строка пропущена не в конце, а в середине, всё после неё сдвинется на "
                                    "одну строку вверх, и названиями тем станут вопросы." +
                                    ShiftHint(titles, lines) +
                                    " Проверьте, что каждый вопрос занимает ровно одну строку."});
    };
    if (verdict.file != Charset::Ascii && verdict.file != Charset::Windows1251 && verdict.file != Charset::Utf8 &&
        verdict.WrongAsAWhole()) {
        findings.push_back({IsWide(verdict.file) ? Kind::WideEncoding : Kind::WrongEncoding, FileName, 0,
                            WrongEncodingMessage(verdict, count.first, bank.Encoding)});
        tooFewLines();
        return;  // every line shows wrong: its measures would mislead
    }
    if (verdict.WrongAsAWhole()) {
        findings.push_back({Kind::MixedEncoding, FileName, verdict.strays.front().line, MixedEncodingMessage(verdict)});
        tooFewLines();
        return;
    }
    tooFewLines();

    std::optional<ExtraLine> extra;
    if (count.lastFilled > QuestionLineCount && count.lastFilled <= LinesKept) {
        std::vector<QString> shown;
        for (int line = 0; line < count.lastFilled; ++line)
            shown.push_back(BankText(count.first[static_cast<std::size_t>(line)], bank.Encoding, MeasuredCharacters));
        extra = FindExtraLine(shown);
    }
    if (extra) findings.push_back({Kind::ExtraLine, FileName, extra->line > 0 ? extra->line : extra->first, ExtraLineMessage(*extra)});

    std::optional<LineFaces> faces;
    if (scope == CheckScope::Everything) faces.emplace();
    for (int line = 1; line <= std::min(lines, QuestionLineCount); ++line) {
        const Text& text = TextOfLine(bank, titleBytes, line);
        const QString shown = BankText(text, bank.Encoding, MeasuredCharacters);
        const bool extraHere = extra && extra->blank && extra->line == line;
        CheckQuestionLine(findings, line, text, shown, bank.Encoding, faces ? &*faces : nullptr, extraHere);
        // The editor marks an empty field in a colour of its own; the report has to say it.
        if (ItemOfLine(line).part == LineItem::Part::Question && ShowsNothing(shown) && !extraHere)
            findings.push_back({Kind::EmptyQuestion, FileName, line,
                                "пустой вопрос: его карточка выйдет без текста. Впишите вопрос в эту строку."});
        for (const StrayLine& stray : verdict.strays)
            if (stray.line == line)
                findings.push_back({Kind::StrayEncoding, FileName, line, StrayMessage(stray, text, bank.Encoding)});
    }

    // A Ctrl-Z after the 31st line ends a line the game never reads.
    if (const int line = CtrlZLine(bytes); line > 0 && line <= QuestionLineCount)
        findings.push_back({Kind::SuspectCharacters, FileName, line,
                            "в строке есть символ Ctrl-Z (код 26): на нём игра обрывает строку, остаток строки "
                            "пропадёт. Удалите этот символ."});
    // Blank lines at the end are harmless: many editors leave one.
    if (count.lastFilled > QuestionLineCount)
        findings.push_back({Kind::TooManyLines, FileName, QuestionLineCount + 1,
                            "в файле " + Lines(count.lastFilled) + ", а игра читает только первую " +
                                std::to_string(QuestionLineCount) + "; строки с " +
                                std::to_string(QuestionLineCount + 1) + "-й она не покажет. Если это "
                                "лишний перенос внутри вопроса, все следующие строки съехали."});
}

}  // namespace tarvelin::launcher
