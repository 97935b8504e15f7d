// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramPlaces.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tarvelin::launcher {

namespace {

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// "tarvelin" in the first folder of the PATH that holds it as a program.
std::string OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    const std::string folders = path;
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && IsProgram(folder + '/' + name)) return folder + '/' + name;
        start = end + 1;
    }
    return {};
}

}  // namespace

std::string OwnFolder() {
    // The kernel's link is already the canonical path, and reading it asks nothing of the folders
    // on the way (realpath() fails where a folder above may not be searched by this user).
    char link[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", link, sizeof link);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof link)) return {};
    const std::string path(link, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ProgramsFolder() {
    const char* told = std::getenv(ProgramsVariable);
    return told && *told ? told : OwnFolder();
}

bool IsProgram(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string FindGame(const std::string& programs) {
    const std::string beside = programs + "/tarvelin";
    if (IsProgram(beside)) return beside;
    if (IsProgram(TARVELIN_BUILT_GAME)) return TARVELIN_BUILT_GAME;
    return OnPath("tarvelin");
}

std::string FindSample(const std::string& programs) {
    // The programs' folder is a canonical path: its parent is the name less its last part.
    const std::size_t slash = programs.rfind('/');
    if (slash != std::string::npos) {
        const std::string installed = programs.substr(0, slash) + "/share/tarvelin/sample";
        if (IsFolder(installed)) return installed;
    }
    return TARVELIN_SOURCE_SAMPLE;
}

std::string FindPrivateLauncher(const std::string& programs) {
    const std::string installed = programs + "/" TARVELIN_LAUNCHER_FROM_PROGRAMS "/tarvelin-start";
    if (IsProgram(installed)) return installed;
    if (IsProgram(TARVELIN_BUILT_LAUNCHER)) return TARVELIN_BUILT_LAUNCHER;
    // A user who may not look into a folder above the build may still be able to run what is in
    // it (as this program itself was run): starting it tells.
    struct stat info {};
    return ::stat(TARVELIN_BUILT_LAUNCHER, &info) != 0 && errno == EACCES ? TARVELIN_BUILT_LAUNCHER : "";
}

}  // namespace tarvelin::launcher
