#pragma once
#include <array>
#include <cstdint>

#include "Random.h"

namespace tarvelin {

enum CellKind : std::uint8_t { ckWater = 0, ckDeck = 1, ckPrize = 2 };
enum Orientation : std::uint8_t { orDown = 0, orAcross = 1 };

constexpr int BoardSize = 10;

// A 10 by 10 byte grid indexed [row][column], both 1..10; index 0 is unused.
using Grid = std::array<std::array<std::uint8_t, BoardSize + 1>, BoardSize + 1>;

// The hidden board: the fleet and the prize in ShipGrid, the forbidden cells of the placement in
// ZoneGrid. Both start all zero and are filled once by PlaceFleet.
class Board {
public:
    explicit Board(RandomSource& random) : random_(random) {}

    Grid ShipGrid{};
    Grid ZoneGrid{};

    // Places the four-deck ship, two three-deck, three two-deck and four single-deck ships and the
    // prize, no two of them touching. Always returns with all eleven pieces placed.
    void PlaceFleet();

    bool FitsThree(std::uint8_t row, std::uint8_t col, std::uint8_t orient) const;
    bool FitsTwo(std::uint8_t row, std::uint8_t col, std::uint8_t orient) const;
    void MarkZone(std::uint8_t row, std::uint8_t col, std::uint8_t orient, std::uint8_t len);

    std::uint8_t At(int row, int col) const { return ShipGrid[row][col]; }

private:
    RandomSource& random_;
};

}  // namespace tarvelin
