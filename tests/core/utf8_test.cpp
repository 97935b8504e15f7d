// SPDX-License-Identifier: GPL-3.0-or-later
// The UTF-8 scan against a plain decoder written from the table of well-formed byte sequences,
// on long runs (checked in blocks) cut into pieces at many places.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Utf8.h"

namespace {

struct Verdict {
    bool valid;
    // At least one complete sequence of two or more bytes was read. Decode may return it true
    // along with a fault that came later.
    bool multiByte;
};

// Well-formed UTF-8, one code point at a time.
Verdict Decode(const std::string& text) {
    // Plain char may be signed. Without the cast a byte such as 0xD0 could compare as negative and
    // pass for ASCII.
    const auto* b = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    bool multiByte = false;
    for (std::size_t i = 0; i < n;) {
        const unsigned lead = b[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // Bounds for the second byte alone. Four leads narrow them: E0 and F0 to refuse overlong
        // forms, ED to refuse surrogates, F4 to refuse values above U+10FFFF. So E0 9F BF fails
        // because 9F is below A0, and ED A0 80 because A0 is above 9F.
        unsigned low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead == 0xE0) length = 3, low = 0xA0;
        else if (lead == 0xED) length = 3, high = 0x9F;
        else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
        else if (lead == 0xF0) length = 4, low = 0x90;
        else if (lead == 0xF4) length = 4, high = 0x8F;
        else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
        else return {false, multiByte};
        // This has to come before the reads below, which would otherwise run past the text. The
        // text counts as complete, so a sequence cut off by its end is a fault.
        if (i + length > n) return {false, multiByte};
        if (b[i + 1] < low || b[i + 1] > high) return {false, multiByte};
        for (int k = 2; k < length; ++k)
            if (b[i + k] < 0x80 || b[i + k] > 0xBF) return {false, multiByte};
        multiByte = true;
        i += length;
    }
    return {true, multiByte};
}

// The cuts must be in ascending order and not past the end, or the unsigned difference wraps to a
// huge length. A cut at 0 feeds an empty piece first, and no cuts feed the text whole.
Verdict Scan(const std::string& text, const std::vector<std::size_t>& cuts) {
    tarvelin::Utf8Scanner scanner;
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        scanner.Feed(text.data() + from, cut - from);
        from = cut;
    }
    scanner.Feed(text.data() + from, text.size() - from);
    // Tells the scanner that nothing follows, so a sequence still open becomes a fault. The
    // results are read after it.
    scanner.Finish();
    return {scanner.Valid(), scanner.MultiByte()};
}

void ExpectAgrees(const std::string& text, const std::vector<std::size_t>& cuts, const std::string& what) {
    const Verdict expected = Decode(text), got = Scan(text, cuts);
    ASSERT_EQ(got.valid, expected.valid) << what;
    // After a fault the flag depends on how far the reading got, so it is compared for valid text
    // only.
    if (expected.valid) {
        ASSERT_EQ(got.multiByte, expected.multiByte) << what;
    }
}

// Characters of every length, and bytes that break the form in each way.
const std::vector<std::string> Valid = {"a", " ", "\r\n", "\xD0\x9F", "\xD1\x8F", "\xC2\x80", "\xDF\xBF",
                                        "\xE0\xA0\x80", "\xE2\x82\xAC", "\xED\x9F\xBF", "\xEE\x80\x80",
                                        "\xEF\xBB\xBF", "\xF0\x90\x80\x80", "\xF0\x9F\x98\x80",
                                        "\xF4\x8F\xBF\xBF"};
// A cut-off sequence such as E2 82 is a fault here because of what follows it. Nothing in Valid
// begins with a continuation byte, so the next piece cannot complete it.
const std::vector<std::string> Broken = {"\x80", "\xBF", "\xC0\xAF", "\xC1\xBF", "\xC2", "\xE0\x9F\xBF",
                                         "\xED\xA0\x80", "\xED\xBF\xBF", "\xE2\x82", "\xF0\x8F\xBF\xBF",
                                         "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80",
                                         "\xFF", "\xF0\x9F\x98", "\xD0\xD0", "\xE2\x82\xAC\xAC"};

TEST(Utf8Scanner, AgreesWithThePlainDecoderOnLongMixedRuns) {
    // The fixed seed gives the same texts on each run, so the round named in a failure can be
    // repeated.
    std::mt19937 random(20261222);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const int pieces = static_cast<int>(random() % 120);
        const bool withFault = round % 2 == 1;
        // The loop below runs from 0 to pieces inclusive, so a fault in this range is always
        // placed. -1 matches no piece and leaves even rounds valid.
        const int faultAt = withFault ? static_cast<int>(random() % (pieces + 1)) : -1;
        for (int p = 0; p <= pieces; ++p) {
            if (p == faultAt) text += Broken[random() % Broken.size()];
            // Long ASCII stretches now and then, so that whole blocks are all ASCII too.
            if (random() % 8 == 0) text += std::string(random() % 70, 'x');
            text += Valid[random() % Valid.size()];
        }
        std::vector<std::size_t> cuts;
        for (std::size_t at = 0; at < text.size(); at += 1 + random() % 97) cuts.push_back(at);
        ExpectAgrees(text, {}, "round " + std::to_string(round) + " whole");
        ExpectAgrees(text, cuts, "round " + std::to_string(round) + " in pieces");
    }
}

TEST(Utf8Scanner, FaultIsFoundAtEveryPlaceAroundBlockEdges) {
    std::string cyrillic;
    // The 15 spaces shift the two-byte letters between even and odd offsets. The run is 185 bytes
    // long, and the fault goes into each of its 186 places, also between the two bytes of a
    // letter.
    for (int i = 0; i < 100; ++i) cyrillic += i % 7 == 0 ? " " : "\xD0\xB0";
    for (const std::string& fault : Broken)
        for (std::size_t at = 0; at <= cyrillic.size(); ++at) {
            std::string text = cyrillic;
            text.insert(at, fault);
            ExpectAgrees(text, {}, "fault " + std::to_string(at));
            ExpectAgrees(text, {at}, "fault cut " + std::to_string(at));
        }
}

TEST(Utf8Scanner, SequenceOpenAtTheEndOfALongRunIsMalformedOnlyWhenNothingFollows) {
    for (std::size_t length = 60; length <= 140; ++length)
        for (const std::string& sequence : Valid) {
            const std::string run = std::string(length, 'y');
            // One-byte entries have no inner cut and are passed over. "\r\n" is cut too, but stays
            // valid without its second half.
            for (std::size_t cut = 1; cut < sequence.size(); ++cut) {
                const std::string text = run + sequence;
                ExpectAgrees(text, {length + cut}, "whole sequence cut");
                ExpectAgrees(text.substr(0, length + cut), {}, "open at the end");
            }
        }
}

TEST(Utf8Scanner, LongAsciiHasNoMultiByteSequence) {
    const std::string text(1000, 'q');
    const Verdict got = Scan(text, {500});
    EXPECT_TRUE(got.valid);
    EXPECT_FALSE(got.multiByte);
}

}  // namespace
