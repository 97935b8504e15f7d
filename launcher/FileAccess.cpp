// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileAccess.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace tarvelin::launcher {

namespace {

// Changes only the ASCII letters A to Z, independent of the locale. The bytes of a Cyrillic letter
// in UTF-8 pass through untouched, so such letters still compare case-sensitively.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // The early return above guarantees a non-blank character, so the last one is found too and
    // the length is at least 1.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Cuts at the last dot only; without a dot rfind gives npos and the whole name is kept.
std::string Stem(const std::string& name) { return name.substr(0, name.rfind('.')); }

bool Near(const std::string& entry, const std::string& name) {
    const std::string found = Lower(Trimmed(entry)), wanted = Lower(name);
    if (found == wanted) return entry != name;  // blanks around it (letter case alone is no miss)
    if (found.rfind(wanted + ".", 0) == 0) return true;                     // vopros.txt.txt
    // The dot is required so that a bare "kor", perhaps a folder, does not match "kor.bmp" through
    // its equal stem.
    if (found.find('.') != std::string::npos && Stem(found) == Stem(wanted)) return true;  // kor.png
    // Here "vopros .txt" (11 characters) is longer than "vopros.txt" (10) and matches, while a
    // bare "vopros" (6) has the same stem but is refused.
    return Trimmed(Stem(found)) == Stem(wanted) && found.size() > wanted.size();            // "vopros .txt"
}

}  // namespace

std::string NearMissName(const std::string& folder, const std::string& name) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) return {};
    std::vector<std::string> near;
    while (const dirent* entry = ::readdir(dir.get()))
        if (Near(entry->d_name, name)) near.emplace_back(entry->d_name);
    if (near.empty()) return {};
    // The order of readdir is unspecified, so all matches are gathered and the smallest by bytes
    // is taken: the same folder contents give the same answer.
    return *std::min_element(near.begin(), near.end());
}

std::string ReadProblem(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    if (S_ISDIR(info.st_mode)) {
        // A folder needs both rights: reading to list its names, and execution to reach the files
        // inside.
        if (::access(path.c_str(), R_OK | X_OK) == 0) return {};
        return "папку «" + path + "» нельзя открыть: у вас нет прав на её чтение. Разрешите чтение и вход в неё "
               "(в свойствах папки, вкладка «Права», или командой chmod a+rx " + path + ")";
    }
    if (::access(path.c_str(), R_OK) == 0) return {};
    return "файл «" + path + "» нельзя прочитать: у вас нет прав на его чтение. Разрешите чтение (в свойствах "
           "файла, вкладка «Права», или командой chmod a+r " + path + ")";
}

}  // namespace tarvelin::launcher
