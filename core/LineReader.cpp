// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineReader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "ByteSearch.h"

namespace tarvelin {

namespace {

constexpr char LF = 0x0A;
constexpr char CR = 0x0D;
constexpr char CtrlZ = 0x1A;

const char* FindTextEnd(const char* from, const char* to) { return FindAnyOf(from, to, LF, CR, CtrlZ); }

const char* FindSkipEnd(const char* from, const char* to) { return FindAnyOf(from, to, LF, CtrlZ, LF); }

}  // namespace

LineReader::LineReader(Source source, Peek peek, SkipHole skipHole)
    : source_(std::move(source)), buffer_(new char[BufferSize]), peek_(std::move(peek)), skipHole_(std::move(skipHole)) {}

Text LineReader::ReadLine() {
    Text text;
    TakeText(text);
    SkipToNextLine();
    ScanConsumed();
    return text;
}

bool LineReader::AtEnd() { return position_ == end_ && !Fill(); }

void LineReader::Finish() {
    ScanConsumed();
    scanner_.Finish();
}

void LineReader::TakeText(Text& text) {
    bool reserved = false;
    const auto refill = [&] {
        // A line longer than the buffer takes its memory in one piece.
        if (!reserved && text.size() >= BufferSize) {
            ReserveForRest(text);
            reserved = true;
        }
        return Fill(text.size() == KeptBytes);
    };
    for (;;) {
        if (position_ == end_ && !refill()) break;
        const char* from = buffer_.get() + position_;
        const char* to = buffer_.get() + end_;
        const char* stop = FindTextEnd(from, to);
        text.append(from, std::min(static_cast<std::size_t>(stop - from), KeptBytes - text.size()));
        position_ = static_cast<std::size_t>(stop - buffer_.get());
        if (stop == to) continue;
        if (*stop == LF) break;
        ++position_;
        if (*stop == CtrlZ) break;
        // A CR: taking it now is the same as leaving it for the skip when an LF follows, since the
        // skip would consume it with the LF.
        if (position_ == end_ && !refill()) break;
        if (buffer_[position_] == LF) break;
    }
    // Dropped CRs can leave a line far shorter than its bytes; it keeps only the memory it fills.
    if (reserved && text.capacity() - text.size() > text.size() / 8) text.shrink_to_fit();
}

void LineReader::SkipToNextLine() {
    for (;;) {
        if (position_ == end_ && !Fill(true)) return;
        const char* from = buffer_.get() + position_;
        const char* to = buffer_.get() + end_;
        const char* stop = FindSkipEnd(from, to);
        position_ = static_cast<std::size_t>(stop - buffer_.get());
        if (stop == to) continue;
        if (*stop == LF) ++position_;
        return;
    }
}

bool LineReader::Fill(bool dropping) {
    ScanConsumed();
    position_ = end_ = scanned_ = 0;
    if (atEnd_) return false;
    if (dropping && skipHole_) {
        if (const std::uint64_t zeros = skipHole_()) {
            // For the UTF-8 scan any run of zero bytes is the same as one.
            scanner_.Feed("", 1);
            delivered_ += zeros;
        }
    }
    const std::size_t got = source_(buffer_.get(), BufferSize);
    if (got == 0) {
        atEnd_ = true;
        scanner_.Finish();
        return false;
    }
    end_ = got;
    delivered_ += got;
    return true;
}

void LineReader::ScanConsumed() {
    scanner_.Feed(buffer_.get() + scanned_, position_ - scanned_);
    scanned_ = position_;
}

void LineReader::ReserveForRest(Text& text) {
    const std::optional<std::uint64_t> rest = RestOfLine(KeptBytes - text.size());
    if (!rest) return;
    try {
        // Into a fresh string: growing the one in hand would at least double its capacity.
        Text whole;
        whole.reserve(text.size() + static_cast<std::size_t>(*rest));
        whole.append(text);
        text.swap(whole);
    } catch (const std::bad_alloc&) {
        // Not in one piece, then: the text grows as it is read, for as far as memory goes.
    }
}

std::optional<std::uint64_t> LineReader::RestOfLine(std::uint64_t limit) {
    if (!peek_) return std::nullopt;
    ScanConsumed();
    position_ = end_ = scanned_ = 0;
    std::uint64_t rest = 0;
    while (rest < limit) {
        const std::size_t got = peek_(buffer_.get(), BufferSize, delivered_ + rest);
        const char* stop = FindSkipEnd(buffer_.get(), buffer_.get() + got);
        rest += static_cast<std::uint64_t>(stop - buffer_.get());
        if (got == 0 || stop != buffer_.get() + got) break;
    }
    return std::min(rest, limit);
}

}  // namespace tarvelin
