// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>

namespace tarvelin {

// The pseudo-random generator the placement draws from. Tests replace it with a scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from 0 to n-1 (n >= 1).
    virtual unsigned Draw(unsigned n) = 0;
    // Seeds the generator afresh from the clock.
    virtual void Reseed() = 0;
};

// The generator the game plays with: SplitMix64, reseeded from the monotonic clock. Its whole
// state is one 64-bit word, so a reseed costs no more than reading the clock.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    // A generator whose reseeds follow from the given seed instead of the clock, so that the same
    // sequence of boards can be made again (tests, benchmarks).
    explicit ClockRandom(std::uint64_t fixedSeed);
    unsigned Draw(unsigned n) override;
    void Reseed() override;

private:
    std::uint64_t Next();

    std::uint64_t state_ = 0;
    std::optional<std::uint64_t> fixedSeed_;
    std::uint64_t reseeds_ = 0;
};

}  // namespace tarvelin
