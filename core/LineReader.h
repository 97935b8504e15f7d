// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Text.h"
#include "Utf8.h"

namespace tarvelin {

// Reads the lines of the question file through one buffer, consuming each byte once (a line longer
// than the buffer only looks ahead for its end, to take its memory in one piece). A line's text
// keeps at most KeptBytes; the rest of it is consumed and dropped. Each line takes two steps,
// always both:
//  1. the text: bytes up to an LF or a CR LF (both left for step 2), up to a Ctrl-Z (consumed) or
//     up to the end; a CR not followed by an LF is dropped and the text goes on;
//  2. the skip: bytes up to and including the next LF, stopping early before a Ctrl-Z or at the
//     end.
// Past the end every line is an empty text. Every byte consumed is also scanned for UTF-8.
class LineReader {
public:
    // Puts up to `size` bytes into `buffer` and returns how many; 0 means the end of the file.
    // Raises on a read error.
    using Source = std::function<std::size_t(char* buffer, std::size_t size)>;
    static constexpr std::size_t BufferSize = 64 * 1024;
    // No one sees more of a line than a screenful: at the game's smallest scale a 4K screen holds
    // about 330 000 of its narrowest characters, 660 000 bytes in UTF-8. The rest of a longer line
    // is never kept, so 31 lines take at most 31 MiB whatever the file's size.
    static constexpr std::size_t KeptBytes = 1024 * 1024;

    // Puts up to `size` bytes from `offset` on into `buffer`, without consuming them, and returns
    // how many; 0 at the end or when it cannot. Where there is one, a line longer than the buffer
    // looks ahead for its end and takes its memory in one piece instead of growing step by step.
    using Peek = std::function<std::size_t(char* buffer, std::size_t size, std::uint64_t offset)>;

    // Moves the source past the hole at its position, a run of zero bytes the file system keeps
    // without storing them, and returns how many bytes it passed; 0 when there is none or the
    // source cannot tell. Only called where zero bytes change nothing but the UTF-8 scan, so
    // that a huge sparse line is passed at once.
    using SkipHole = std::function<std::uint64_t()>;

    explicit LineReader(Source source, Peek peek = {}, SkipHole skipHole = {});

    Text ReadLine();
    // Whether every byte of the file has been consumed, so that the next line would be one past
    // the end. May read ahead.
    bool AtEnd();
    // Reading is over: the UTF-8 scan treats a sequence still open as malformed.
    void Finish();
    const Utf8Scanner& Scanned() const { return scanner_; }

private:
    void TakeText(Text& text);
    void SkipToNextLine();
    // Refills the empty buffer; false at the end of the file. With `dropping`, the bytes to come
    // are not kept, so a hole before them is skipped.
    bool Fill(bool dropping = false);
    void ScanConsumed();
    void ReserveForRest(Text& text);
    // The bytes from the source's position up to the next LF or Ctrl-Z (as much as a line's text
    // can still take), counted up to `limit`. Uses the buffer, which must be empty.
    std::optional<std::uint64_t> RestOfLine(std::uint64_t limit);

    Source source_;
    std::unique_ptr<char[]> buffer_;
    std::size_t position_ = 0;  // next byte to consume
    std::size_t end_ = 0;       // bytes held in the buffer
    std::size_t scanned_ = 0;   // bytes consumed and already scanned
    bool atEnd_ = false;
    Peek peek_;
    SkipHole skipHole_;
    std::uint64_t delivered_ = 0;  // bytes the source has delivered so far
    Utf8Scanner scanner_;
};

}  // namespace tarvelin
