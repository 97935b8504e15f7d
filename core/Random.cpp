#include "Random.h"

#include <chrono>

namespace tarvelin {

namespace {

// SplitMix64 finaliser: spreads nearby clock readings over the whole seed space.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

ClockRandom::ClockRandom() { Reseed(); }

ClockRandom::ClockRandom(std::uint64_t fixedSeed) : fixedSeed_(fixedSeed) { Reseed(); }

unsigned ClockRandom::Draw(unsigned n) {
    std::uniform_int_distribution<unsigned> pick(0, n - 1);
    return pick(engine_);
}

void ClockRandom::Reseed() {
    // The reseed counter goes into the seed too, so reseeds within one clock tick still differ.
    const std::uint64_t clock =
        fixedSeed_ ? *fixedSeed_
                   : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ++reseeds_;
    engine_.seed(Mix(clock ^ Mix(reseeds_)));
}

}  // namespace tarvelin
