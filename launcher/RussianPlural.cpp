// SPDX-License-Identifier: GPL-3.0-or-later
#include "RussianPlural.h"

namespace tarvelin::launcher {

std::string Counted(long long number, const char* one, const char* few, const char* many) {
    // The form is chosen from the magnitude, so -21 takes the same noun as 21, while the printed
    // number keeps its sign.
    const long long n = number < 0 ? -number : number;
    const long long lastTwo = n % 100, last = n % 10;
    // The teens come first: 111 ends in 1, yet its 11 calls for `many`, while 121 goes on to
    // `one`.
    const char* noun = (lastTwo >= 11 && lastTwo <= 14) ? many : last == 1 ? one : (last >= 2 && last <= 4) ? few : many;
    return std::to_string(number) + " " + noun;
}

std::string Pixels(long long number) { return Counted(number, "пиксель", "пикселя", "пикселей"); }
std::string Characters(long long number) { return Counted(number, "знак", "знака", "знаков"); }
std::string Lines(long long number) { return Counted(number, "строка", "строки", "строк"); }

}  // namespace tarvelin::launcher
