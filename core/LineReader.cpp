#include "LineReader.h"

#include <algorithm>
#include <utility>

namespace tarvelin {

namespace {

constexpr char LF = 0x0A;
constexpr char CR = 0x0D;
constexpr char CtrlZ = 0x1A;

const char* FindTextEnd(const char* from, const char* to) {
    return std::find_if(from, to, [](char c) { return c == LF || c == CR || c == CtrlZ; });
}

const char* FindSkipEnd(const char* from, const char* to) {
    return std::find_if(from, to, [](char c) { return c == LF || c == CtrlZ; });
}

}  // namespace

LineReader::LineReader(Source source, std::optional<std::uint64_t> sizeHint)
    : source_(std::move(source)), buffer_(new char[BufferSize]), undelivered_(sizeHint) {}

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
    for (;;) {
        if (position_ == end_ && !Fill()) break;
        const char* from = buffer_.get() + position_;
        const char* to = buffer_.get() + end_;
        const char* stop = FindTextEnd(from, to);
        text.append(from, stop);
        position_ = static_cast<std::size_t>(stop - buffer_.get());
        if (stop == to) {
            if (!reserved && text.size() >= BufferSize) {
                ReserveForRest(text);
                reserved = true;
            }
            continue;
        }
        if (*stop == LF) break;
        ++position_;
        if (*stop == CtrlZ) break;
        // A CR: taking it now is the same as leaving it for the skip when an LF follows, since the
        // skip would consume it with the LF.
        if (position_ == end_ && !Fill()) break;
        if (buffer_[position_] == LF) break;
    }
    // A line that took the rest of the file's size keeps only the memory it fills.
    if (reserved && text.capacity() - text.size() > BufferSize) text.shrink_to_fit();
}

void LineReader::SkipToNextLine() {
    for (;;) {
        if (position_ == end_ && !Fill()) return;
        const char* from = buffer_.get() + position_;
        const char* to = buffer_.get() + end_;
        const char* stop = FindSkipEnd(from, to);
        position_ = static_cast<std::size_t>(stop - buffer_.get());
        if (stop == to) continue;
        if (*stop == LF) ++position_;
        return;
    }
}

bool LineReader::Fill() {
    ScanConsumed();
    position_ = end_ = scanned_ = 0;
    if (atEnd_) return false;
    const std::size_t got = source_(buffer_.get(), BufferSize);
    if (got == 0) {
        atEnd_ = true;
        scanner_.Finish();
        return false;
    }
    end_ = got;
    if (undelivered_) *undelivered_ -= std::min<std::uint64_t>(*undelivered_, got);
    return true;
}

void LineReader::ScanConsumed() {
    scanner_.Feed(buffer_.get() + scanned_, position_ - scanned_);
    scanned_ = position_;
}

void LineReader::ReserveForRest(Text& text) const {
    // The rest of this line is at most what the file has not yet delivered.
    if (undelivered_ && *undelivered_ <= text.max_size() - text.size())
        text.reserve(text.size() + static_cast<std::size_t>(*undelivered_));
}

}  // namespace tarvelin
