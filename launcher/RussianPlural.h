// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelin::launcher {

// A number with its noun in the form Russian gives it after that number: Counted(1, "знак",
// "знака", "знаков") is "1 знак", 2 — "2 знака", 5, 11 and 12 — "5 знаков", 21 — "21 знак".
std::string Counted(long long number, const char* one, const char* few, const char* many);

// The commonest nouns of the check's messages.
std::string Pixels(long long number);      // "1 пиксель", "2 пикселя", "5 пикселей"
std::string Characters(long long number);  // "1 знак", "2 знака", "5 знаков"
std::string Lines(long long number);       // "1 строка", "2 строки", "5 строк"

}  // namespace tarvelin::launcher
