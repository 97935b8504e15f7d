// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the line reader has consumed the whole file: what counts the lines a file really has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "LineReader.h"

namespace tarvelin {
namespace {

using namespace std::string_literals;

// A source that hands out the bytes in pieces of at most the given size.
LineReader::Source Pieces(const std::string& bytes, std::size_t piece) {
    return [&bytes, piece, at = std::size_t{0}](char* buffer, std::size_t size) mutable {
        const std::size_t n = std::min({size, piece, bytes.size() - at});
        std::memcpy(buffer, bytes.data() + at, n);
        at += n;
        return n;
    };
}

// Lines read before the reader reports the end.
int LinesUntilEnd(const std::string& bytes, std::size_t piece) {
    LineReader reader(Pieces(bytes, piece));
    int lines = 0;
    while (!reader.AtEnd()) {
        reader.ReadLine();
        ++lines;
    }
    return lines;
}

TEST(LineReaderAtEnd, CountsTheLinesTheGameReads) {
    const struct {
        const char* name;
        std::string bytes;
        int lines;
    } cases[] = {
        {"Empty", "", 0},
        {"OneLineNoBreak", "a", 1},
        {"OneLineWithBreak", "a\n", 1},
        {"EmptyLines", "\n\n\n", 3},
        {"CrLf", "a\r\nb\r\n", 2},
        {"LastLineNoBreak", "a\r\nb", 2},
        {"BareCrIsNoBreak", "a\rb\n", 1},
        {"CtrlZEndsTheText", "a\x1A" "b\nc\n", 2},
        {"TwoCtrlZMakeAnEmptyLine", "a\x1A\x1A\nc\n", 3},
        {"TrailingBlankLine", "a\n\n", 2},
    };
    for (const auto& c : cases)
        for (std::size_t piece : {std::size_t{1}, std::size_t{2}, LineReader::BufferSize})
            EXPECT_EQ(LinesUntilEnd(c.bytes, piece), c.lines) << c.name << ", pieces of " << piece;
}

TEST(LineReaderAtEnd, AskingChangesNoLine) {
    const std::string bytes = "one\ntwo\n";
    LineReader reader(Pieces(bytes, LineReader::BufferSize));
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "one");
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "two");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace tarvelin
