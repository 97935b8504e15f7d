// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextEncodingGuess.h"

#include <QString>
#include <QStringDecoder>
#include <string_view>

#include "FileSniff.h"
#include "Utf8.h"

namespace tarvelin::launcher {

namespace {

// In the Cyrillic code pages the letters fall on bytes that the others read as letters too, so
// the bytes alone cannot tell them apart; Russian text read in the right one shows mostly small
// letters, with capitals only at the start of words. Read in the wrong one it shows capitals
// inside words (KOI8-R and Windows-1251 have the cases swapped), signs in place of letters (866)
// or control characters.
int RussianLikeness(const QString& text) {
    int score = 0;
    bool afterLetter = false;
    for (const QChar c : text) {
        const bool cyrillic = c.script() == QChar::Script_Cyrillic;
        if (cyrillic && c.isLower()) ++score;
        else if (cyrillic && c.isUpper() && afterLetter) score -= 2;
        else if (c.unicode() >= 0x80 && !cyrillic && !c.isSpace() && !c.isPunct()) score -= 2;
        else if (c.category() == QChar::Other_Control && c != u'\r' && c != u'\n' && c != u'\t') score -= 3;
        afterLetter = c.isLetter();
    }
    return score;
}

}  // namespace

QByteArray GuessTextEncoding(const QByteArray& bytes) {
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (view.substr(0, 4) == std::string_view("\xFF\xFE\0\0", 4)) return "UTF-32LE";
    if (view.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4)) return "UTF-32BE";
    if (view.substr(0, 2) == "\xFF\xFE") return "UTF-16LE";
    if (view.substr(0, 2) == "\xFE\xFF") return "UTF-16BE";
    if (SniffWideEncoding(view) != WideEncoding::None) {
        // Without a mark: the zero bytes stand after the ASCII ones in little-endian order.
        const bool wide32 = SniffWideEncoding(view) == WideEncoding::Utf32;
        const bool little = !bytes.isEmpty() && bytes[0] != '\0';
        return wide32 ? (little ? "UTF-32LE" : "UTF-32BE") : (little ? "UTF-16LE" : "UTF-16BE");
    }
    Utf8Scanner utf8;
    utf8.Feed(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    utf8.Finish();
    if (utf8.Valid()) return "UTF-8";

    QByteArray best = "windows-1251";
    int bestScore = 0;
    bool first = true;
    for (const char* name : {"windows-1251", "KOI8-R", "IBM866", "ISO-8859-5", "x-mac-cyrillic"}) {
        QStringDecoder decoder(name);
        if (!decoder.isValid()) continue;
        const int score = RussianLikeness(decoder(bytes));
        if (first || score > bestScore) best = name, bestScore = score, first = false;
    }
    return best;
}

QString EncodingDisplayName(const QByteArray& name) {
    if (name == "windows-1251") return QStringLiteral("Windows-1251");
    if (name == "IBM866") return QStringLiteral("DOS (866)");
    if (name == "x-mac-cyrillic") return QStringLiteral("Mac Cyrillic");
    return QString::fromLatin1(name);
}

}  // namespace tarvelin::launcher
