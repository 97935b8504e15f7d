// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <chrono>

namespace tarvelin {

namespace {

constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ULL;

// SplitMix64 finaliser: spreads nearby inputs (clock readings, counters) over all 64 bits.
std::uint64_t Mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

ClockRandom::ClockRandom() { Reseed(); }

ClockRandom::ClockRandom(std::uint64_t fixedSeed) : fixedSeed_(fixedSeed) { Reseed(); }

std::uint64_t ClockRandom::Next() {
    state_ += Golden;
    return Mix(state_);
}

unsigned ClockRandom::Draw(unsigned n) {
    // Lemire's multiply-and-shift with rejection of the few values that would favour some results:
    // every number below n comes out equally often.
    auto wide = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Next() >> 32)) * n;
    if (static_cast<std::uint32_t>(wide) < n) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
        while (static_cast<std::uint32_t>(wide) < threshold)
            wide = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Next() >> 32)) * n;
    }
    return static_cast<unsigned>(wide >> 32);
}

void ClockRandom::Reseed() {
    // The reseed counter goes into the seed too, so reseeds within one clock tick still differ.
    const std::uint64_t clock =
        fixedSeed_ ? *fixedSeed_
                   : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ++reseeds_;
    state_ = Mix(clock + Golden) ^ Mix(reseeds_ * Golden);
}

}  // namespace tarvelin
