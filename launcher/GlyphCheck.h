// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>
#include <map>
#include <string>
#include <vector>

namespace tarvelin::launcher {

// A character of a text that will not show as itself.
struct MissingGlyph {
    char32_t character;
    bool vanishes;  // drawn as nothing (a mark over a letter that the font leaves out); else a box
};

// The characters of a text that the font, with the fallback fonts fontconfig adds to it as the
// game's labels get them, draws as a box or not at all; each once, in the order of the text.
// Blanks and invisible formatting characters are not looked at. Each character is tried once
// per font, however many texts hold it.
class GlyphCoverage {
public:
    explicit GlyphCoverage(const QFont& font) : font_(font) {}
    std::vector<MissingGlyph> Missing(const QString& text);

private:
    QFont font_;
    std::map<char32_t, bool> drawn_;
    std::map<char32_t, MissingGlyph> missing_;
};

std::vector<MissingGlyph> MissingGlyphs(const QString& text, const QFont& font);

// "значок «🌍» (U+1F30D) игра покажет квадратиком", "знак ударения (U+0301) над буквой пропадёт".
std::string DescribeMissing(const std::vector<MissingGlyph>& missing);

}  // namespace tarvelin::launcher
