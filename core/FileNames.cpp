// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileNames.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "GameError.h"

namespace tarvelin {

namespace {

// Resolves a game file's relative path on a file system that distinguishes letter case.
// MatchGameFile walks the path folder by folder, listing a folder only when the exact spelling is
// absent from it, and returns ambiguity as data; GameFileName turns that ambiguity into a
// GameError. Only A to Z are folded, so any other byte must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

// lstat does not follow links, so even a dangling link counts as present and keeps its spelling.
bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string> EntriesLike(const std::string& folder, const std::string& name) {
    std::vector<std::string> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()), ::closedir);
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir.get()))
        if (SameIgnoringCase(entry->d_name, name)) found.emplace_back(entry->d_name);
    // readdir promises no order; sorting keeps the list of rivals the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

NameMatch MatchGameFile(const std::string& relative) {
    std::string resolved;
    std::size_t start = 0;
    while (start <= relative.size()) {
        // For "im/kor.bmp" the parts span 0 to 2 and 3 to 10; start then becomes 11, past the
        // size, which ends the loop.
        const std::size_t slash = std::min(relative.find('/', start), relative.size());
        const std::string part = relative.substr(start, slash - start);
        const std::string prefix = resolved.empty() ? "" : resolved + "/";
        std::string chosen = part;
        if (!part.empty() && !Exists(prefix + part)) {
            const std::vector<std::string> like = EntriesLike(resolved, part);
            if (like.size() > 1) {
                NameMatch match{relative, {}};
                for (const std::string& entry : like) match.rivals.push_back(prefix + entry);
                return match;
            }
            // Parts already resolved are discarded too, so the caller gets back the name it asked
            // for.
            if (like.empty()) return {relative, {}};
            chosen = like.front();
        }
        resolved = prefix + chosen;
        start = slash + 1;
    }
    return {resolved, {}};
}

std::string GameFileName(const std::string& relative) {
    NameMatch match = MatchGameFile(relative);
    if (match.rivals.empty()) return match.path;
    std::string names;
    for (const std::string& rival : match.rivals) names += (names.empty() ? "" : ", ") + rival;
    throw GameError("Имена файлов отличаются только заглавными буквами, и неясно, какой из них взять: " + names +
                    ". Оставьте один из них под именем " + relative);
}

}  // namespace tarvelin
