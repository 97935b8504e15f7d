// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelin::launcher {

// One value of an INI file as Qt's QSettings writes it: a text, a list of texts (commas outside
// quotes), a byte array (@ByteArray(...)), or something of Qt's own types that needs Qt to read
// (@Variant(...), @Rect(...) and the like), or no value at all (@Invalid()).
struct IniValue {
    enum class Kind { Text, List, Bytes, QtType, Invalid };
    Kind kind = Kind::Text;
    std::string text;                // Text: UTF-8; Bytes: the bytes; QtType: the text as written
    std::vector<std::string> items;  // List: each item, UTF-8
};

// The values of an INI file in QSettings' format by key: keys of a section other than [General]
// under "section/key". Read as QSettings reads it (quotes, escapes, comments, continued lines), so
// that the launcher's settings are read alike with or without Qt. Never fails: what is no
// key = value line is passed over, as QSettings does.
std::map<std::string, IniValue> ParseIni(std::string_view bytes);

}  // namespace tarvelin::launcher
