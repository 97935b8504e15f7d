#include <gtest/gtest.h>

#include <set>

#include "Random.h"

using tarvelin::ClockRandom;

TEST(ClockRandom, DrawStaysInRangeAndCoversIt) {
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
