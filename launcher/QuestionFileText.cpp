// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionFileText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>
#include <optional>

#include "ByteSource.h"
#include "Finding.h"
#include "LineReader.h"
#include "Recode.h"
#include "Utf8.h"

namespace tarvelin::launcher {

namespace {

constexpr const char* Windows1251 = "windows-1251";

bool IsBlank(const QString& line) { return line.trimmed().isEmpty(); }

// The lines of a file of one byte a character (or UTF-8), cut as the game cuts them.
QList<QByteArray> GameLines(const QByteArray& bytes) {
    LineReader reader(ByteSource(bytes));
    QList<QByteArray> lines;
    while (!reader.AtEnd()) {
        const Text line = reader.ReadLine();
        lines << QByteArray(line.data(), static_cast<qsizetype>(line.size()));
    }
    return lines;
}

// The text of bytes written in `charset`, decoded as the check's conversion decodes them; bytes
// that are not valid there as Windows-1251, as the game would show them.
QString Decoded(std::string_view bytes, Charset charset) {
    if (charset == Charset::Ascii || charset == Charset::Utf8) {
        // A byte-order mark shows as nothing, as in the game.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (!utf8.hasError()) return text;
    }
    if (const auto utf8 = Iconv(bytes, IconvName(charset), "UTF-8")) {
        QString text = QString::fromStdString(*utf8);
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    }
    QStringDecoder windows1251(Windows1251);
    return windows1251(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The lines of a file of two or four bytes a character: the game cannot read such a file at all,
// so its lines are simply its text's lines.
QStringList WideLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    for (QString& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

// A line as it was written: in its stray line's encoding, partly in UTF-8, or in the file's.
QString LineText(std::string_view bytes, const EncodingVerdict& verdict, int line) {
    for (const StrayLine& stray : verdict.strays) {
        if (stray.line != line) continue;
        if (!stray.part) return Decoded(bytes, stray.charset);
        if (const std::optional<std::string> text = DecodedLine(bytes, verdict, line)) return QString::fromStdString(*text);
    }
    return Decoded(bytes, verdict.file);
}

}  // namespace

ReadTexts ReadQuestionTexts(const QByteArray& bytes) {
    ReadTexts read;
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    read.encoding = DetectEncoding(view);
    QStringList lines;
    if (IsWide(read.encoding.file)) {
        lines = WideLines(Decoded(view, read.encoding.file));
    } else {
        int number = 0;
        for (const QByteArray& line : GameLines(bytes))
            lines << LineText(std::string_view(line.constData(), static_cast<std::size_t>(line.size())), read.encoding,
                              ++number);
    }
    read.lines = static_cast<int>(lines.size());
    for (int i = 0; i < QuestionLineCount && i < lines.size(); ++i) read.items[static_cast<std::size_t>(i)] = lines[i];
    int lastFilled = QuestionLineCount;
    for (int i = QuestionLineCount; i < lines.size(); ++i)
        if (!IsBlank(lines[i])) lastFilled = i + 1;
    for (int i = QuestionLineCount; i < lastFilled; ++i)
        read.extra << QStringLiteral("строка %1: %2").arg(i + 1).arg(lines[i]);
    return read;
}

QString OutsideWindows1251(const QString& text) {
    QString outside;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QStringEncoder encoder(Windows1251);
        const QByteArray encoded = encoder(character);  // encodes only when converted
        if (encoder.hasError() && !outside.contains(character)) outside += character;
        i += length - 1;
    }
    return outside;
}

WrittenTexts WriteQuestionTexts(const GameTexts& items) {
    QString whole;
    for (const QString& item : items) whole += item + QStringLiteral("\r\n");
    WrittenTexts written;
    QStringEncoder windows1251(Windows1251);
    written.bytes = windows1251(whole);
    if (windows1251.hasError()) {
        for (int line = 1; line <= QuestionLineCount; ++line) {
            const QString outside = OutsideWindows1251(items[static_cast<std::size_t>(line - 1)]);
            if (outside.isEmpty()) continue;
            const QString place = QString::fromStdString(LinePlace(line));
            written.why = QStringLiteral("в строке %1 (%2) есть знаки «%3», которых нет в Windows-1251")
                              .arg(line)
                              .arg(place, outside);
            break;
        }
    } else {
        // The game takes a file for UTF-8 when its bytes are valid UTF-8 with a letter of more than
        // one byte: a few Windows-1251 letters can happen to be that ("Её" is C5 B8).
        Utf8Scanner scanner;
        scanner.Feed(written.bytes.constData(), static_cast<std::size_t>(written.bytes.size()));
        scanner.Finish();
        if (!(scanner.Valid() && scanner.MultiByte())) return written;
        written.why = QStringLiteral("в кодировке Windows-1251 игра приняла бы этот файл за UTF-8 и показала бы "
                                     "другие буквы");
    }
    written.utf8 = true;
    written.bytes = whole.toUtf8();
    return written;
}

}  // namespace tarvelin::launcher
