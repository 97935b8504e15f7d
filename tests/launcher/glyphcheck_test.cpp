// SPDX-License-Identifier: GPL-3.0-or-later
// Characters the game's fonts, after fontconfig's fallback, draw as a box or not at all.
#include <gtest/gtest.h>

#include "Fonts.h"
#include "GlyphCheck.h"
#include "MainLayout.h"
#include "QuestionLayout.h"

namespace tarvelin::launcher {
namespace {

QFont TitleFont() { return Fonts::Sans(MainLayout::TitleFont); }
QFont CardFont() { return Fonts::Comic(QuestionLayout::QuestionFont); }

TEST(MissingGlyphs, WhatEachFontDrawsAndWhatNot) {
    Fonts::Install();
    // A sign no font of this machine has (an emoji is drawn wherever an emoji font is installed).
    const char32_t stress = 0x0301, sign = 0x1D800;
    const struct {
        const char* name;
        QString text;
        QFont font;
        std::vector<char32_t> missing;
        std::vector<bool> vanishes;
    } cases[] = {
        {"RussianUkrainianBelarusianTitle", QStringLiteral("Ієрархія Кіраўнік Ґанок ЁЖ № «» —"), TitleFont(), {}, {}},
        {"RussianQuestion", QStringLiteral("Где живёт ёж? «Ура!» — 5 × 3 = 15, 20 °C, № 7…"), CardFont(), {}, {}},
        // DejaVu Sans leaves the stress mark out over a Cyrillic letter; PT Sans draws it.
        {"StressInATitle", QStringLiteral("За\u0301мок"), TitleFont(), {stress}, {true}},
        {"StressOnTheCard", QStringLiteral("Что такое за\u0301мок?"), CardFont(), {}, {}},
        {"UndrawnSignInATitle", QStringLiteral("Земля \U0001D800"), TitleFont(), {sign}, {false}},
        {"UndrawnSignOnTheCard", QStringLiteral("Где \U0001D800 и где \U0001D800?"), CardFont(), {sign}, {false}},
        {"InvisibleCharactersAreNotLookedAt", QStringLiteral("a\u00A0b\u00ADc\u200Bd"), CardFont(), {}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<MissingGlyph> missing = MissingGlyphs(c.text, c.font);
        std::vector<char32_t> characters;
        std::vector<bool> vanishes;
        for (const MissingGlyph& glyph : missing) {
            characters.push_back(glyph.character);
            vanishes.push_back(glyph.vanishes);
        }
        EXPECT_EQ(characters, c.missing) << c.name;
        EXPECT_EQ(vanishes, c.vanishes) << c.name;
    }
}

TEST(MissingGlyphs, NamesTheCharacterAndItsCodePoint) {
    EXPECT_EQ(DescribeMissing({{0x1F30D, false}}), "знак «🌍» (U+1F30D) игра покажет квадратиком");
    EXPECT_EQ(DescribeMissing({{0x0301, true}, {0x1F600, false}}),
              "надстрочный знак (U+0301) над буквой пропадёт; знак «😀» (U+1F600) игра покажет квадратиком");
}

}  // namespace
}  // namespace tarvelin::launcher
