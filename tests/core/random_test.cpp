// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Random.h"

using tarvelin::ClockRandom;

TEST(ClockRandom, DrawStaysInRangeAndCoversIt) {
    // A fixed seed makes the draws the same on every run, so the coverage check below cannot fail
    // by chance now and then.
    ClockRandom random(7);
    std::set<unsigned> seen;
    for (int i = 0; i < 1000; ++i) {
        const unsigned v = random.Draw(10);
        ASSERT_LT(v, 10u);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(ClockRandom, ReseedsInQuickSuccessionGiveDifferentSequences) {
    // Six reseeds in a row, as one placement makes them, well within one clock tick.
    ClockRandom random;
    // A set drops repeated sequences, so a size of 6 means that no two reseeds gave the same 16
    // draws.
    std::set<std::vector<unsigned>> sequences;
    for (int r = 0; r < 6; ++r) {
        random.Reseed();
        std::vector<unsigned> seq;
        for (int i = 0; i < 16; ++i) seq.push_back(random.Draw(1000));
        sequences.insert(seq);
    }
    EXPECT_EQ(sequences.size(), 6u);
}

TEST(ClockRandom, FixedSeedRepeatsAcrossReseeds) {
    ClockRandom a(42), b(42), c(43);
    std::vector<unsigned> sa, sb, sc;
    for (int r = 0; r < 3; ++r) {
        // Reseeding must not bring the clock into a generator with a fixed seed, or a and b would
        // part after the first round.
        a.Reseed(); b.Reseed(); c.Reseed();
        for (int i = 0; i < 8; ++i) {
            sa.push_back(a.Draw(1u << 20));
            sb.push_back(b.Draw(1u << 20));
            sc.push_back(c.Draw(1u << 20));
        }
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
}

TEST(ClockRandom, DrawIsEvenForSizesThatDoNotDivideTheRange) {
    // Chi-square over n cells with n - 1 degrees of freedom; the bounds are the 99.9 % points.
    const struct {
        unsigned n;
        double bound;
    } cases[] = {{2, 10.83}, {3, 13.82}, {7, 22.46}, {9, 26.12}, {10, 27.88}};
    ClockRandom random(2026);
    for (const auto& c : cases) {
        constexpr int perCell = 2000;
        std::vector<int> counts(c.n, 0);
        // Drawing n * 2000 times makes 2000 the exact expected count per cell.
        for (unsigned i = 0; i < c.n * perCell; ++i) ++counts[random.Draw(c.n)];
        double chi = 0;
        // With n = 2 and counts of 2050 and 1950, each cell adds 2500 / 2000 = 1.25. The sum of
        // 2.5 is well below 10.83.
        for (const int count : counts) chi += double(count - perCell) * double(count - perCell) / perCell;
        EXPECT_LT(chi, c.bound) << "n = " << c.n;
    }
    for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Draw(1), 0u);
}
