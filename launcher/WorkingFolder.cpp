// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tarvelin::launcher {

namespace {

// chdir, one part at a time once the path is too long for one call.
int Enter(const std::string& folder) {
    if (folder.empty()) return ENOENT;
    if (::chdir(folder.c_str()) == 0) return 0;
    if (errno != ENAMETOOLONG) return errno;
    if (folder.front() == '/' && ::chdir("/") != 0) return errno;
    for (std::size_t start = 0; start < folder.size();) {
        const std::size_t end = std::min(folder.find('/', start), folder.size());
        if (end > start && ::chdir(folder.substr(start, end - start).c_str()) != 0) return errno;
        start = end + 1;
    }
    return 0;
}

}  // namespace

WorkingFolder::WorkingFolder(const std::string& folder) {
    // Held open, so that the way back needs no name: the one before may be as deep.
    previous_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (previous_ < 0) {
        error_ = errno;
        return;
    }
    error_ = Enter(folder);
    if (error_ != 0 && ::fchdir(previous_) != 0) error_ = errno;  // a part-way walk is undone
}

WorkingFolder::~WorkingFolder() {
    if (previous_ < 0) return;
    // Should the folder before have gone meanwhile, there is nothing to go back to.
    const int back = error_ == 0 ? ::fchdir(previous_) : 0;
    static_cast<void>(back);
    ::close(previous_);
}

}  // namespace tarvelin::launcher
