// SPDX-License-Identifier: GPL-3.0-or-later
// The question file's part of the folder check.
#include "QuestionCheck.h"

#include <QFileInfo>
#include <array>
#include <cstring>

#include "FileSniff.h"
#include "GameError.h"
#include "GameMeasures.h"
#include "LineCheck.h"
#include "LineReader.h"
#include "QuestionBank.h"
#include "QuestionFile.h"
#include "QuestionLines.h"
#include "BankText.h"

namespace tarvelin::launcher {

namespace {

const std::string FileName = QuestionFile::Name;
// No title's place or question card shows more than a few hundred characters: measuring the start
// of a line of megabytes says all there is to say, and costs no more than a short line.
constexpr qsizetype MeasuredCharacters = 4096;

std::string Quoted(const QString& text) { return "«" + text.toStdString() + "»"; }

// What the teacher can do about the message the game shows for an unreadable file.
std::string AdviceFor(const std::string& message) {
    if (message == QuestionFileMessage(ENOENT))
        return "Положите файл вопросов в папку que под именем vopros.txt (маленькими латинскими буквами).";
    if (message == QuestionFileMessage(EACCES))
        return "Проверьте, что vopros.txt — это обычный файл (не папка и не канал) и что его разрешено читать.";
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

// The lines the game reads from the file, counted by the game's own line reader, and the last of
// them that holds more than blanks.
struct LineCount {
    int lines = 0;
    int lastFilled = 0;
};

LineCount CountLines(const QByteArray& bytes) {
    qsizetype at = 0;
    LineReader reader([&](char* buffer, std::size_t size) {
        const auto n = std::min<qsizetype>(static_cast<qsizetype>(size), bytes.size() - at);
        std::memcpy(buffer, bytes.constData() + at, static_cast<std::size_t>(n));
        at += n;
        return static_cast<std::size_t>(n);
    });
    LineCount count;
    while (!reader.AtEnd()) {
        const Text line = reader.ReadLine();
        ++count.lines;
        if (line.find_first_not_of(" \t") != Text::npos) count.lastFilled = count.lines;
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

std::string WideEncodingMessage(WideEncoding encoding) {
    const std::string name = encoding == WideEncoding::Utf16 ? "UTF-16 (в Блокноте — «Юникод»)" : "UTF-32";
    return "файл сохранён в кодировке " + name +
           ": игра покажет вместо букв непонятные знаки. Откройте файл в Блокноте, выберите «Файл» → "
           "«Сохранить как», в поле «Кодировка» выберите «UTF-8» (или «ANSI», то есть Windows-1251) и "
           "сохраните.";
}

std::string TitleMessage(const QString& title, const Overrun& over) {
    return "название " + Quoted(title) + " не помещается перед кнопками вопросов: заходит под них на " +
           std::to_string(over.pixels) + " пикс. (место — " + std::to_string(over.place) +
           " пикс.). Помещается только " + Quoted(title.left(over.fittingChars)) + ". Сократите название.";
}

std::string QuestionMessage(const QString& question, const Overrun& over) {
    if (over.across)
        return "в вопросе есть слово (или строка без пробелов) шире карточки на " + std::to_string(over.pixels) +
               " пикс. (ширина — " + std::to_string(over.place) +
               " пикс.): игра не может его перенести, и оно обрежется по краям. Разбейте его пробелами или "
               "сократите.";
    // Only the start of a very long line is measured: its length is known to be past that.
    const bool whole = question.size() < MeasuredCharacters;
    const std::string total =
        whole ? std::to_string(question.size()) : "более чем " + std::to_string(MeasuredCharacters);
    const std::string extra = whole ? "примерно на " + std::to_string(question.size() - over.fittingChars) + " знаков"
                                    : "до " + std::to_string(over.fittingChars) + " знаков";
    return "вопрос не помещается на карточку: ему нужно на " + std::to_string(over.pixels) +
           " пикс. больше, чем есть по высоте (" + std::to_string(over.place) + " пикс.), конец обрежется. " +
           "Помещаются примерно первые " + std::to_string(over.fittingChars) + " знаков из " + total +
           ": сократите вопрос " + extra + ".";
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

// The line of the first Ctrl-Z in the file, which the game takes for the end of that line's text.
int CtrlZLine(const QByteArray& bytes) {
    const qsizetype at = bytes.indexOf('\x1A');
    return at < 0 ? 0 : static_cast<int>(bytes.left(at).count('\n')) + 1;
}

void CheckLine(std::vector<Finding>& findings, int line, const Text& bytes, const QString& text,
               const EncodingEvidence& encoding) {
    const LineItem item = ItemOfLine(line);
    const bool title = item.part == LineItem::Part::Title;
    const bool prize = item.part == LineItem::Part::Prize;
    const bool empty = text.trimmed().isEmpty();
    if (title && empty)
        findings.push_back({Kind::EmptyTitle, FileName, line,
                            "пустое название темы: над её кнопками не будет ничего. Впишите название в эту строку."});
    if (prize && empty)
        findings.push_back({Kind::EmptyPrize, FileName, line,
                            "пустой призовой вопрос: на карточке приза не будет текста. Впишите вопрос в эту строку."});
    if (title && !empty)
        if (const auto over = TitleOverrun(item.theme, text))
            findings.push_back({Kind::TitleTooWide, FileName, line, TitleMessage(text, *over)});
    if (!title && !empty)
        if (const auto over = QuestionOverrun(text))
            findings.push_back({Kind::QuestionTooLong, FileName, line, QuestionMessage(text, *over)});
    const std::string suspect = SuspectCharacters(bytes, encoding.LooksUtf8());
    if (!suspect.empty()) findings.push_back({Kind::SuspectCharacters, FileName, line, suspect});
}

}  // namespace

void CheckQuestionFile(std::vector<Finding>& findings) {
    if (!QFileInfo(QStringLiteral("que")).isDir()) {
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

    const qint64 size = QFileInfo(QString::fromLatin1(QuestionFile::Name)).size();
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

    const WideEncoding wide =
        SniffWideEncoding(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (wide != WideEncoding::None) {
        findings.push_back({Kind::WideEncoding, FileName, 0, WideEncodingMessage(wide)});
        return;
    }

    std::array<QString, ThemeCount + 1> titles;
    for (int theme = 1; theme <= ThemeCount; ++theme)
        titles[theme] = BankText(titleBytes[theme], bank.Encoding, MeasuredCharacters);
    const LineCount count = CountLines(bytes);
    const int lines = count.lines;
    if (lines < QuestionLineCount)
        // No line to name: the missing ones are not in the file; the message says which they are.
        findings.push_back({Kind::TooFewLines, FileName, 0,
                            "в файле строк: " + std::to_string(lines) + ", а игра читает " +
                                std::to_string(QuestionLineCount) + ". Пустыми останутся: " +
                                MissingPlaces(lines) +
                                ". Если строка пропущена не в конце, а в середине, всё после неё сдвинется на "
                                "одну строку вверх, и названиями тем станут вопросы." +
                                ShiftHint(titles, lines) + " Проверьте, что каждый вопрос занимает ровно одну строку."});

    for (int line = 1; line <= std::min(lines, QuestionLineCount); ++line) {
        const Text& text = TextOfLine(bank, titleBytes, line);
        CheckLine(findings, line, text, BankText(text, bank.Encoding, MeasuredCharacters), bank.Encoding);
    }

    if (const int line = CtrlZLine(bytes))
        findings.push_back({Kind::SuspectCharacters, FileName, line,
                            "в строке есть символ Ctrl-Z (код 26): на нём игра обрывает строку, остаток строки "
                            "пропадёт. Удалите этот символ."});
    // Blank lines at the end are harmless: many editors leave one.
    if (count.lastFilled > QuestionLineCount)
        findings.push_back({Kind::TooManyLines, FileName, QuestionLineCount + 1,
                            "в файле строк: " + std::to_string(count.lastFilled) + ", а игра читает только первую " +
                                std::to_string(QuestionLineCount) + "; строки с " +
                                std::to_string(QuestionLineCount + 1) + "-й она не покажет. Если это "
                                "лишний перенос внутри вопроса, все следующие строки съехали."});
}

}  // namespace tarvelin::launcher
