#include <benchmark/benchmark.h>

#include "Board.h"
#include "Random.h"

using namespace tarvelin;

namespace {

// Counts the reseeds: beyond six per fleet they show attempts thrown away at a dead end.
class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(RandomSource& inner) : inner_(inner) {}
    unsigned Draw(unsigned n) override {
        ++draws;
        return inner_.Draw(n);
    }
    void Reseed() override {
        ++reseeds;
        inner_.Reseed();
    }
    long draws = 0;
    long reseeds = 0;

private:
    RandomSource& inner_;
};

void RunPlaceFleet(benchmark::State& state, RandomSource& source) {
    CountingRandom random(source);
    for (auto _ : state) {
        Board board(random);
        board.PlaceFleet();
        benchmark::DoNotOptimize(board.ShipGrid);
    }
    const double fleets = static_cast<double>(state.iterations());
    state.counters["draws_per_fleet"] = static_cast<double>(random.draws) / fleets;
    state.counters["reseeds_per_fleet"] = static_cast<double>(random.reseeds) / fleets;
}

void PlaceFleetSeeded(benchmark::State& state) {
    ClockRandom random(12345);
    RunPlaceFleet(state, random);
}
BENCHMARK(PlaceFleetSeeded);

// The game's own generator, reseeded from the clock.
void PlaceFleetClock(benchmark::State& state) {
    ClockRandom random;
    RunPlaceFleet(state, random);
}
BENCHMARK(PlaceFleetClock);

}  // namespace

BENCHMARK_MAIN();
