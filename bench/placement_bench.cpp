// SPDX-License-Identifier: GPL-3.0-or-later
// Fleet placement: the game's PlaceFleet with its clock-seeded generator against an independent
// minimal placement by rejection, fleet by fleet in alternating blocks, so that both meet the same
// machine load. Prints the median and the 99.9th percentile of the time per fleet of each.
#include <chrono>
#include <cstdio>
#include <vector>

#include "Board.h"
#include "Figures.h"
#include "PlacementModel.h"
#include "Random.h"

namespace {

using Clock = std::chrono::steady_clock;

double Nanoseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::nano>(to - from).count();
}

// What reading the clock twice costs by itself, taken off every sample.
double ClockOverhead() {
    std::vector<double> samples;
    for (int i = 0; i < 100000; ++i) {
        const auto a = Clock::now();
        const auto b = Clock::now();
        samples.push_back(Nanoseconds(a, b));
    }
    return bench::Percentile(samples, 0.5);
}

template <typename Place>
void Sample(std::vector<double>& samples, int fleets, double overhead, Place&& place) {
    for (int i = 0; i < fleets; ++i) {
        const auto from = Clock::now();
        place();
        samples.push_back(Nanoseconds(from, Clock::now()) - overhead);
    }
}

}  // namespace

int main() {
    constexpr int Blocks = 200, FleetsPerBlock = 1000;
    const double overhead = ClockOverhead();
    tarvelin::ClockRandom random;
    bench::PlacementModel model(Clock::now().time_since_epoch().count());
    std::vector<double> game, reference;
    long checksum = 0;
    for (int block = 0; block < Blocks; ++block) {
        Sample(reference, FleetsPerBlock, overhead, [&] {
            model.Place();
            checksum += model.cells[0][0];
        });
        Sample(game, FleetsPerBlock, overhead, [&] {
            tarvelin::Board board(random);
            board.PlaceFleet();
            checksum += board.ShipGrid[1][1];
        });
    }
    std::printf("placement: %d fleets each, clock overhead %.0f ns taken off (checksum %ld)\n",
                Blocks * FleetsPerBlock, overhead, checksum);
    bench::PrintFigure("PlaceFleet median per fleet", bench::Percentile(game, 0.5) / 1000,
                       "placement by rejection, median", bench::Percentile(reference, 0.5) / 1000, "us", 1.5);
    bench::PrintFigure("PlaceFleet 99.9th percentile", bench::Percentile(game, 0.999) / 1000,
                       "placement by rejection, 99.9th", bench::Percentile(reference, 0.999) / 1000, "us", 2.0);
    return 0;
}
