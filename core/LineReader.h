#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "Text.h"
#include "Utf8.h"

namespace tarvelin {

// Reads the lines of the question file through one buffer, in one pass. Each line takes two
// steps, always both:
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

    // `sizeHint`: how many bytes the source will deliver, where known. A line longer than the
    // buffer then takes its memory in one piece instead of growing step by step.
    explicit LineReader(Source source, std::optional<std::uint64_t> sizeHint = std::nullopt);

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
    // Refills the empty buffer; false at the end of the file.
    bool Fill();
    void ScanConsumed();
    void ReserveForRest(Text& text) const;

    Source source_;
    std::unique_ptr<char[]> buffer_;
    std::size_t position_ = 0;  // next byte to consume
    std::size_t end_ = 0;       // bytes held in the buffer
    std::size_t scanned_ = 0;   // bytes consumed and already scanned
    bool atEnd_ = false;
    std::optional<std::uint64_t> undelivered_;
    Utf8Scanner scanner_;
};

}  // namespace tarvelin
