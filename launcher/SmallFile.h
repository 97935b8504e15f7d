// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace tarvelin::launcher {

// A small file of the launcher's own, read so that nothing else is ever opened: a named pipe, a
// device, a folder or a symbolic link under the file's name is refused unopened or unread (a pipe
// would block).
struct SmallFile {
    enum class Outcome { Read, Absent, NotRegular, TooLarge, Failed };
    Outcome outcome = Outcome::Absent;
    std::string bytes;   // when Read
    long long size = 0;  // when TooLarge: the file's size
    int error = 0;       // when Failed (or a link, NotRegular): the errno
};

// The file's bytes when it is a regular file (not a link to one) of at most `limit` bytes.
SmallFile ReadSmallFile(const std::string& path, long long limit);

}  // namespace tarvelin::launcher
