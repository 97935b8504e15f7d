// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsPlace.h"

#include <cstdlib>

namespace tarvelin::launcher {

namespace {

// Runs of slashes as one, none at the end but for the root itself.
std::string Cleaned(const std::string& path) {
    std::string cleaned;
    for (const char c : path)
        if (c != '/' || cleaned.empty() || cleaned.back() != '/') cleaned += c;
    if (cleaned.size() > 1 && cleaned.back() == '/') cleaned.pop_back();
    return cleaned;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string UserSettingsFile() {
    std::string folder = Variable("XDG_CONFIG_HOME");
    if (folder.empty()) {
        const std::string home = Variable("HOME");
        folder = Cleaned(home.empty() ? "/" : home) + "/.config";
    }
    return folder + "/tarvelin/tarvelin-start.ini";
}

}  // namespace tarvelin::launcher
