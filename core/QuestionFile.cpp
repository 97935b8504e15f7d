// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "FileNames.h"
#include "GameError.h"

namespace tarvelin {

namespace {

[[noreturn]] void Fail(int error) { throw GameError(QuestionFileMessage(error)); }

bool QueFolderExists() {
    struct stat info {};
    return ::stat(MatchGameFile("que").path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string QuestionFileMessage(int error) {
    switch (error) {
        case ENOENT: return "File not found";
        case ENOTDIR: return "Invalid filename";
        case EMFILE:
        case ENFILE: return "Too many open files";
        case EACCES:
        case EPERM:
        case EISDIR: return "File access denied";
        default: return "I/O error " + std::to_string(error);
    }
}

QuestionFile::~QuestionFile() {
    // Only reached with the file still open while an error is leaving; that error is the one told.
    if (fd_ >= 0) calls_.close(fd_);
}

void QuestionFile::Open() {
    // Only a plain file is a question file. Anything else is refused before it is opened where
    // possible (a socket cannot be opened at all, a device might act on it) and again after
    // opening, in case the name changed in between: reading a named pipe or a device could wait
    // for ever. A folder likewise.
    // Whatever the letter case of its name and of its folder's.
    const std::string name = GameFileName(Name);
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) Fail(EACCES);
    // Non-blocking only while opening, so that opening a named pipe put there meanwhile returns.
    fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) {
        const int error = errno;
        // A missing folder and a missing file give the same errno; a missing folder is a bad path.
        if (error == ENOENT && !QueFolderExists()) Fail(ENOTDIR);
        Fail(error);
    }
    if (::fstat(fd_, &info) != 0) Fail(errno);
    if (!S_ISREG(info.st_mode)) Fail(EACCES);
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) < 0) Fail(errno);
}

std::size_t QuestionFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = calls_.read(fd_, buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) Fail(errno);
    }
}

std::size_t QuestionFile::Peek(char* buffer, std::size_t size, std::uint64_t offset) {
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return 0;
    for (;;) {
        const ssize_t got = ::pread(fd_, buffer, size, static_cast<off_t>(offset));
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return 0;
    }
}

std::uint64_t QuestionFile::SkipHole() {
    const off_t at = ::lseek(fd_, 0, SEEK_CUR);
    if (at < 0) return 0;
    off_t data = ::lseek(fd_, at, SEEK_DATA);
    // No data after the position: a hole up to the end.
    if (data < 0 && errno == ENXIO) data = ::lseek(fd_, 0, SEEK_END);
    return data > at ? static_cast<std::uint64_t>(data - at) : 0;
}

void QuestionFile::Close() {
    const int fd = fd_;
    fd_ = -1;
    // Linux releases the descriptor even when close reports EINTR; nothing was lost then.
    if (calls_.close(fd) != 0 && errno != EINTR) Fail(errno);
}

}  // namespace tarvelin
