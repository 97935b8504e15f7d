// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tarvelin {

// The system calls through which the open question file is read and closed: the plain ones unless
// a test replaces one to make it fail.
struct QuestionFileCalls {
    std::function<ssize_t(int fd, void* buffer, std::size_t size)> read = ::read;
    std::function<int(int fd)> close = ::close;

    static QuestionFileCalls System() { return {}; }
};

// The message of a failure with the given errno, as the error report shows it.
std::string QuestionFileMessage(int error);

// "que/vopros.txt", opened for reading only. Closed at the latest when the object goes, so that no
// error leaves it open.
class QuestionFile {
public:
    static constexpr const char* Name = "que/vopros.txt";

    explicit QuestionFile(const QuestionFileCalls& calls) : calls_(calls) {}
    ~QuestionFile();
    QuestionFile(const QuestionFile&) = delete;
    QuestionFile& operator=(const QuestionFile&) = delete;

    // Each of these raises GameError with the failure's message.
    void Open();
    // Up to `size` bytes; 0 at the end of the file.
    std::size_t Read(char* buffer, std::size_t size);
    // Up to `size` bytes from `offset` on, leaving the position to Read where it is. Never raises:
    // 0 at the end of the file and on any failure, which the next Read then meets and tells.
    std::size_t Peek(char* buffer, std::size_t size, std::uint64_t offset);
    // Moves past the hole at the read position, if the file system keeps one there, and returns
    // the bytes passed (all zero): 0 when there is none. Never raises.
    std::uint64_t SkipHole();
    void Close();

private:
    const QuestionFileCalls& calls_;
    int fd_ = -1;
};

}  // namespace tarvelin
