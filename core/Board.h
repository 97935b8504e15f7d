// SPDX-License-Identifier: GPL-3.0-or-later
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

    // The steps of PlaceFleet, each placing one piece by rejection: draw a first cell until one
    // fits. A step that can place nothing (no candidate fits in the drawn orientation, or no free
    // cell for a single) returns false at once, having drawn nothing after the orientation and
    // changed nothing: the attempt has reached a dead end.
    void PlaceFour();
    [[nodiscard]] bool PlaceThree();
    [[nodiscard]] bool PlaceTwo();
    [[nodiscard]] bool PlaceSingle(std::uint8_t value);

    bool FitsThree(std::uint8_t row, std::uint8_t col, std::uint8_t orient) const;
    bool FitsTwo(std::uint8_t row, std::uint8_t col, std::uint8_t orient) const;
    void MarkZone(std::uint8_t row, std::uint8_t col, std::uint8_t orient, std::uint8_t len);

    std::uint8_t At(int row, int col) const { return ShipGrid[row][col]; }

private:
    // One attempt at the whole fleet on a clean board; false at a dead end.
    bool TryPlaceFleet();
    bool PlaceShip(int len);
    void DrawFirstCell(std::uint8_t orient, int len, int& row, int& col);
    bool Fits(int row, int col, std::uint8_t orient, int len) const;
    // Whether a placement step could place anything at all; these draw nothing.
    bool AnyShipFits(std::uint8_t orient, int len) const;
    bool AnySingleFits() const;
    void WriteShip(int row, int col, std::uint8_t orient, int len, std::uint8_t value);
    // A number from 0 to n-1.
    int DrawBelow(int n);

    RandomSource& random_;
};

}  // namespace tarvelin
