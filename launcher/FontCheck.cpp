// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontCheck.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "Fonts.h"

namespace tarvelin::launcher {

namespace {

// What every text of the game is made of: the Russian alphabet and the digits of the scores.
const QString Needed = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789");

// Whether the font draws every character of the text, through whatever fallback fonts Qt picks
// for it, as a label would lay the text out: no character may come out as the empty box of a
// missing glyph. With no font at all Qt lays the text out in boxes of its own, a "font" without
// a character map.
bool Draws(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qsizetype drawn = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        if (!run.rawFont().isValid() || run.rawFont().fontTable("cmap").isEmpty()) return false;
        for (const quint32 glyph : run.glyphIndexes()) {
            if (glyph == 0) return false;  // the missing glyph's box
            ++drawn;
        }
    }
    return drawn == text.size();
}

}  // namespace

bool CheckFonts(std::vector<Finding>& findings) {
    constexpr int AnyHeight = 16;  // which characters a face draws does not depend on its size
    const struct {
        const char* use;
        QFont font;
    } faces[] = {{"надписей и кнопок", Fonts::Sans(AnyHeight)}, {"вопросов", Fonts::Comic(AnyHeight)}};
    std::string missing;
    for (const auto& face : faces) {
        if (Draws(face.font, Needed)) continue;
        const QString resolved = QFontInfo(face.font).family();
        missing += std::string(missing.empty() ? "" : "; ") + "для " + face.use + " (" +
                   face.font.family().toStdString() + " → " +
                   (resolved.isEmpty() ? std::string("ничего") : resolved.toStdString()) + ")";
    }
    if (missing.empty()) return true;
    findings.push_back({Kind::NoUsableFont, "", 0,
                        "нет шрифта, который рисует русские буквы и цифры, " + missing +
                            ": игра покажет вместо текста пустые квадраты. Установите шрифты: "
                            "sudo apt-get install fonts-dejavu-core fonts-paratype"});
    return false;
}

}  // namespace tarvelin::launcher
