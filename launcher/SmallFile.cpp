// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "Descriptor.h"

namespace tarvelin::launcher {

namespace {

// Opens a path without following a link or waiting on a pipe, checks the opened descriptor rather
// than the path, and reads at most one byte past the limit. Each way out fills a SmallFile whose
// outcome tells which other fields count; this helper builds the failed and refused ones.
SmallFile Failure(SmallFile::Outcome outcome, int error) {
    SmallFile result;
    result.outcome = outcome;
    result.error = error;
    return result;
}

}  // namespace

SmallFile ReadSmallFile(const std::string& path, long long limit) {
    // Not blocking: a pipe opens at once and is then refused as not regular.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Get() < 0) {
        // A default SmallFile already says Absent, with no error.
        if (errno == ENOENT) return {};
        // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
        return Failure(errno == ELOOP ? SmallFile::Outcome::NotRegular : SmallFile::Outcome::Failed, errno);
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) return Failure(SmallFile::Outcome::Failed, errno);
    if (!S_ISREG(info.st_mode)) return Failure(SmallFile::Outcome::NotRegular, 0);
    // One byte more than allowed tells a file that grew since it was measured.
    std::string bytes(static_cast<std::size_t>(std::min<long long>(info.st_size, limit) + 1), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failure(SmallFile::Outcome::Failed, errno);
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    SmallFile result;
    // With a limit of 10, a file measured at 10 bytes gets an 11-byte buffer; if it has grown, 11
    // bytes arrive and it is too large.
    if (info.st_size > limit || static_cast<long long>(got) > limit) {
        result.outcome = SmallFile::Outcome::TooLarge;
        result.size = std::max<long long>(info.st_size, static_cast<long long>(got));
        return result;
    }
    // Cuts the unused filler, at least the one spare byte.
    bytes.resize(got);
    result.outcome = SmallFile::Outcome::Read;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace tarvelin::launcher
