// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkingFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QList>
#include <cerrno>

namespace tarvelin::launcher {

namespace {

// chdir, one part at a time once the path is too long for one call.
int Enter(const QByteArray& folder) {
    if (folder.isEmpty()) return ENOENT;
    if (::chdir(folder.constData()) == 0) return 0;
    if (errno != ENAMETOOLONG) return errno;
    if (folder.startsWith('/') && ::chdir("/") != 0) return errno;
    for (const QByteArray& part : folder.split('/')) {
        if (part.isEmpty()) continue;
        if (::chdir(part.constData()) != 0) return errno;
    }
    return 0;
}

}  // namespace

WorkingFolder::WorkingFolder(const QByteArray& folder) {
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
