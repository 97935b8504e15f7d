// SPDX-License-Identifier: GPL-3.0-or-later
// The question file's lines: which title, question or prize each line is.
#include <gtest/gtest.h>

#include "QuestionLines.h"

namespace tarvelin {
namespace {

using Part = LineItem::Part;

TEST(QuestionLines, EachLineHoldsItsThemeAndLevel) {
    const struct {
        int line;
        LineItem item;
    } cases[] = {
        {0, {}},
        {1, {Part::Title, 1}},
        {2, {Part::Question, 1, 1}},
        {6, {Part::Question, 1, 5}},
        {7, {Part::Title, 2}},
        {15, {Part::Question, 3, 2}},
        {25, {Part::Title, 5}},
        {30, {Part::Question, 5, 5}},
        {31, {Part::Prize}},
        {32, {}},
    };
    for (const auto& c : cases) {
        const LineItem item = ItemOfLine(c.line);
        EXPECT_EQ(item.part, c.item.part) << "line " << c.line;
        EXPECT_EQ(item.theme, c.item.theme) << "line " << c.line;
        EXPECT_EQ(item.level, c.item.level) << "line " << c.line;
    }
}

// Goes the opposite way, from theme and level to line and back, so the two directions cannot drift
// apart.
TEST(QuestionLines, TitleAndQuestionLinesAreTheLinesThatHoldThem) {
    for (int theme = 1; theme <= ThemeCount; ++theme) {
        EXPECT_EQ(ItemOfLine(TitleLine(theme)), (LineItem{Part::Title, theme})) << theme;
        for (int level = 1; level <= LevelCount; ++level)
            EXPECT_EQ(ItemOfLine(QuestionLine(theme, level)), (LineItem{Part::Question, theme, level})) << theme;
    }
    EXPECT_EQ(ItemOfLine(PrizeLine), LineItem{Part::Prize});
}

}  // namespace
}  // namespace tarvelin
