// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameTexts.h"

namespace tarvelin::launcher {

namespace {

bool BreaksLine(char16_t c) {
    return (c < 0x20 && c != u'\t') || c == 0x7F || c == 0x85 || c == 0x2028 || c == 0x2029;
}

}  // namespace

QString OneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!BreaksLine(c)) {
            line += text[i];
            continue;
        }
        // CR LF is one break, not two spaces.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        line += u' ';
    }
    return line;
}

}  // namespace tarvelin::launcher
