// SPDX-License-Identifier: GPL-3.0-or-later
// Listening to recorded beeps: beeps that follow one another closely are each found and judged on
// their own, and every fault a speaker would let a room hear is still found, also where the next
// beep has begun right after.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "HeardBeeps.h"

namespace {

using Samples = std::vector<std::int16_t>;
constexpr int Rate = 44100;

// A tone with soft edges after a few quiet samples, as the program's beeps are made.
Samples Tone(double hertz, int ms) {
    Samples tone(20, 0);
    const int count = Rate * ms / 1000, ramp = Rate / 200;
    for (int i = 0; i < count; ++i) {
        const double edge = std::min({1.0, double(i) / ramp, double(count - 1 - i) / ramp});
        tone.push_back(static_cast<std::int16_t>(20000 * edge * std::sin(2 * std::numbers::pi * hertz * i / Rate)));
    }
    return tone;
}

const Samples High = Tone(1000, 60);
const Samples Low = Tone(700, 90);

// What a sink plays when the designs start at those samples (the server adds the streams), for as
// long as given.
Samples Mixed(const std::vector<std::pair<const Samples*, std::size_t>>& beeps, std::size_t length) {
    Samples played(length, 0);
    for (const auto& [design, at] : beeps)
        for (std::size_t i = 0; i < design->size() && at + i < length; ++i)
            played[at + i] = static_cast<std::int16_t>(played[at + i] + (*design)[i]);
    return played;
}

struct Case {
    const char* name;
    std::function<void(Samples&)> fault;
    std::vector<bool> clean;  // of the beeps found
};

// Three beeps, the second begun 1 ms after the first's designed end, the third right at the
// second's, and a fault made in what was played. A fault in the 50 ms after a beep's end is heard
// after that beep too, whatever began there.
TEST(ListenFor, FindsBeepsThatFollowCloselyAndEveryFaultOfTheirs) {
    const std::size_t first = 1000, firstEnd = first + High.size();
    const std::size_t second = firstEnd + Rate / 1000, third = second + Low.size();
    const Samples clean = Mixed({{&High, first}, {&Low, second}, {&High, third}}, third + High.size() + Rate / 5);
    const std::size_t ms = Rate / 1000;
    const Case cases[] = {
        {"nothing wrong", [](Samples&) {}, {true, true, true}},
        {"the first cut short", [&](Samples& s) { std::fill(s.begin() + first + 40 * ms, s.begin() + firstEnd, 0); },
         {false, true, true}},
        {"a click as the second has just begun, in the quiet after the first",
         [&](Samples& s) { s[second + 30 * ms] += 3000; },
         {false, false, true}},
        {"a click late in the second, where the first's stream stopped",
         [&](Samples& s) { s[second + 75 * ms] += 3000; },
         {true, false, true}},
        {"a dropout late in the second",
         [&](Samples& s) { std::fill(s.begin() + second + 60 * ms, s.begin() + second + 65 * ms, 0); },
         {true, false, true}},
        {"the third garbled late", [&](Samples& s) { s[third + 55 * ms] = static_cast<std::int16_t>(-s[third + 55 * ms]); },
         {true, true, false}},
        {"a tail after the last", [&](Samples& s) { s[third + High.size() + 10 * ms] = 900; }, {true, true, false}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Samples played = clean;
        row.fault(played);
        const std::vector<HeardBeep> heard = ListenFor(played, {&High, &Low, &High}, Rate);
        ASSERT_EQ(heard.size(), 3u);
        EXPECT_NEAR(heard[1].atSeconds, double(second + 20) / Rate, 0.001);
        for (std::size_t i = 0; i < heard.size(); ++i)
            EXPECT_EQ(WholeAndClean(heard[i]), row.clean[i])
                << "beep " << i + 1 << ": " << heard[i].lengthMs << " ms of " << heard[i].designedMs << ", off by "
                << heard[i].deviation << ", loudest after " << heard[i].loudestAfter;
    }
}

TEST(ListenFor, ABeepThatNeverCameIsNotFound) {
    const Samples played = Mixed({{&High, 500}}, 500 + High.size() + Rate / 2);
    const std::vector<HeardBeep> heard = ListenFor(played, {&High, &Low}, Rate);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(WholeAndClean(heard[0]));
}

TEST(DesignedEndOfFirstBeep, IsWhereTheDesignEndsOnceItsFirstAudibleSampleHasCome) {
    EXPECT_EQ(DesignedEndOfFirstBeep(Samples(3000, 0), High), std::nullopt);
    const Samples played = Mixed({{&High, 700}}, 700 + High.size() / 2);
    EXPECT_EQ(DesignedEndOfFirstBeep(played, High), std::optional<std::size_t>(700 + High.size()));
}

}  // namespace
