// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "GameTexts.h"
#include "TextEncoding.h"

namespace tarvelin::launcher {

// A question file's bytes read into the editor: each of its lines decoded from the encoding the
// folder check finds it written in (a line written otherwise than the rest from its own), placed
// by the game's own line rules.
struct ReadTexts {
    GameTexts items;
    EncodingVerdict encoding;  // the folder check's verdict on the file's bytes
    int lines = 0;             // how many lines the game's reader finds
    // The lines after the 31st that hold more than blanks, as "строка 32: text"; the game never
    // shows them, and a save leaves them out.
    QStringList extra;
};
ReadTexts ReadQuestionTexts(const QByteArray& bytes);

// The file the editor writes: the 31 texts, each ended by CR LF, in Windows-1251 when every
// character has a form there and the game will read the bytes back as Windows-1251; otherwise in
// UTF-8, which the game reads as well.
struct WrittenTexts {
    QByteArray bytes;
    bool utf8 = false;
    QString why;  // for UTF-8: which characters on which line made it so, in Russian
};
WrittenTexts WriteQuestionTexts(const GameTexts& items);

// The distinct characters of the text that Windows-1251 cannot hold, in their order.
QString OutsideWindows1251(const QString& text);

}  // namespace tarvelin::launcher
