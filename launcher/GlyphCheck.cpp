// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlyphCheck.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace tarvelin::launcher {

namespace {

// What the font draws the text with: its glyph runs, each in the font fontconfig chose for it.
QList<QGlyphRun> Runs(const QString& text, const QFont& font) {
    // The line has to be made between beginLayout() and endLayout(). Only one is made, so text
    // that broke off it would have no glyph runs; the huge width keeps that from happening.
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setLineWidth(1 << 20);
    layout.endLayout();
    return layout.glyphRuns();
}

// The text drawn in black on white, as the glyphs land.
QImage Drawn(const QString& text, const QFont& font) {
    // Sized by the font alone, so that two texts in one font give pictures that can be compared.
    // The font must have its size in pixels: pixelSize() is -1 for one set in points.
    QImage image(4 * font.pixelSize() + 8, 2 * font.pixelSize() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The point is the start of the baseline. At 20 pixels the picture is 88 by 48 with the
    // baseline at 34, which leaves room above for a mark.
    painter.drawText(QPointF(4, 1.5 * font.pixelSize() + 4), text);
    return image;
}

bool IsMark(char32_t character) {
    const QChar::Category category = QChar::category(character);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool NotLookedAt(char32_t character) {
    if (character < 0x80) return true;  // every face has the Latin letters, digits and signs
    const QChar::Category category = QChar::category(character);
    // Joiners such as U+200D count as format characters and have nothing of their own to show.
    return QChar::isSpace(character) || category == QChar::Other_Format || category == QChar::Other_Control;
}

// A mark is drawn over a letter; "о" stands for the letter.
std::optional<MissingGlyph> Missing(char32_t character, const QFont& font) {
    const QString alone = QString::fromUcs4(&character, 1);
    const QString shown = IsMark(character) ? QStringLiteral("о") + alone : alone;
    // Glyph index 0 is the font's sign for a character it lacks, drawn as a box.
    for (const QGlyphRun& run : Runs(shown, font))
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return MissingGlyph{character, false};
    // The font may claim a glyph for the mark and still draw nothing. If the letter with the mark
    // gives the same picture as the bare letter, the mark is lost.
    if (IsMark(character) && Drawn(shown, font) == Drawn(QStringLiteral("о"), font)) return MissingGlyph{character, true};
    return std::nullopt;
}

std::string CodePoint(char32_t character) {
    char text[16];
    // At least four digits, more where needed: U+0301, U+1F30D.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

}  // namespace

std::vector<MissingGlyph> GlyphCoverage::Missing(const QString& text) {
    std::vector<MissingGlyph> missing;
    std::vector<char32_t> seen;
    // Whole code points, so that a character made of two UTF-16 halves is tried once and as
    // itself.
    for (const char32_t character : text.toUcs4()) {
        if (NotLookedAt(character) || std::find(seen.begin(), seen.end(), character) != seen.end()) continue;
        seen.push_back(character);
        // The answers hold for the object's life because font_ never changes. missing_ gets an
        // entry exactly when drawn_ gets false, so the lookup below finds one.
        if (!drawn_.count(character)) {
            const std::optional<MissingGlyph> glyph = launcher::Missing(character, font_);
            drawn_[character] = !glyph;
            if (glyph) missing_[character] = *glyph;
        }
        if (!drawn_[character]) missing.push_back(missing_[character]);
    }
    return missing;
}

// The answers are thrown away with the temporary; keep a GlyphCoverage to check many texts in one
// font.
std::vector<MissingGlyph> MissingGlyphs(const QString& text, const QFont& font) { return GlyphCoverage(font).Missing(text); }

std::string DescribeMissing(const std::vector<MissingGlyph>& missing) {
    std::string text;
    for (const MissingGlyph& glyph : missing) {
        // Only the box message shows the character itself; a vanishing mark is named by its code
        // point alone.
        const std::string shown = QString::fromUcs4(&glyph.character, 1).toStdString();
        text += text.empty() ? "" : "; ";
        text += glyph.vanishes ? "надстрочный знак (" + CodePoint(glyph.character) + ") над буквой пропадёт"
                               : "знак «" + shown + "» (" + CodePoint(glyph.character) + ") игра покажет квадратиком";
    }
    return text;
}

}  // namespace tarvelin::launcher
