// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "RussianPlural.h"

namespace tarvelin::launcher {
namespace {

// Checks that the noun after a number takes the Russian form its last digits demand. 21 and 101 go
// with the singular, 22 and 1002 with the form for two to four, while 11, 12, 14, 111 and 112 take
// the plural just as 0 and 5 do.
TEST(RussianPlural, TheNounAgreesWithTheNumber) {
    const struct {
        long long number;
        const char* expected;
    } cases[] = {{0, "0 знаков"},   {1, "1 знак"},     {2, "2 знака"},     {4, "4 знака"},   {5, "5 знаков"},
                 {11, "11 знаков"}, {12, "12 знаков"}, {14, "14 знаков"},  {21, "21 знак"},  {22, "22 знака"},
                 {25, "25 знаков"}, {101, "101 знак"}, {111, "111 знаков"}, {112, "112 знаков"}, {1002, "1002 знака"}};
    for (const auto& c : cases) EXPECT_EQ(Characters(c.number), c.expected);
    EXPECT_EQ(Pixels(1), "1 пиксель");
    EXPECT_EQ(Pixels(3), "3 пикселя");
    EXPECT_EQ(Pixels(17), "17 пикселей");
    EXPECT_EQ(Lines(31), "31 строка");
    EXPECT_EQ(Lines(32), "32 строки");
    EXPECT_EQ(Lines(30), "30 строк");
}

}  // namespace
}  // namespace tarvelin::launcher
