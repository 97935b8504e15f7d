// SPDX-License-Identifier: GPL-3.0-or-later
#include "Board.h"

#include <algorithm>

namespace tarvelin {

namespace {

// Single-deck ships and the prize never stand in the last column.
constexpr int SingleColumns = BoardSize - 1;

bool OnBoard(int row, int col) { return row >= 1 && row <= BoardSize && col >= 1 && col <= BoardSize; }

}  // namespace

void Board::PlaceFleet() {
    // A dead end throws the whole attempt away and starts again from the four-deck ship, which
    // reseeds: the fleet that comes out is one the plain sequence of draws would have made, and
    // every fleet keeps the weight it has among the attempts that succeed. Nearly every attempt
    // succeeds, so this ends after very few.
    while (!TryPlaceFleet()) {
    }
}

bool Board::TryPlaceFleet() {
    ShipGrid = {};
    ZoneGrid = {};
    PlaceFour();
    for (int i = 0; i < 2; ++i)
        if (!PlaceThree()) return false;
    for (int i = 0; i < 3; ++i)
        if (!PlaceTwo()) return false;
    for (int i = 0; i < 4; ++i)
        if (!PlaceSingle(ckDeck)) return false;
    return PlaceSingle(ckPrize);
}

void Board::PlaceFour() {
    constexpr int len = 4;
    random_.Reseed();
    const auto orient = static_cast<std::uint8_t>(DrawBelow(2));
    int row = 0, col = 0;
    DrawFirstCell(orient, len, row, col);
    // The board is still empty: every candidate fits.
    MarkZone(row, col, orient, len);
    WriteShip(row, col, orient, len, ckDeck);
}

bool Board::PlaceThree() { return PlaceShip(3); }

bool Board::PlaceTwo() { return PlaceShip(2); }

bool Board::PlaceShip(int len) {
    random_.Reseed();
    const auto orient = static_cast<std::uint8_t>(DrawBelow(2));
    if (!AnyShipFits(orient, len)) return false;
    int row = 0, col = 0;
    do {
        DrawFirstCell(orient, len, row, col);
    } while (!Fits(row, col, orient, len));
    MarkZone(row, col, orient, len);
    WriteShip(row, col, orient, len, ckDeck);
    return true;
}

bool Board::PlaceSingle(std::uint8_t value) {
    if (!AnySingleFits()) return false;
    int row = 0, col = 0;
    do {
        row = DrawBelow(BoardSize) + 1;
        col = DrawBelow(SingleColumns) + 1;
    } while (ZoneGrid[row][col] == 1);
    MarkZone(row, col, orAcross, 1);
    ShipGrid[row][col] = value;
    return true;
}

bool Board::FitsThree(std::uint8_t row, std::uint8_t col, std::uint8_t orient) const { return Fits(row, col, orient, 3); }

bool Board::FitsTwo(std::uint8_t row, std::uint8_t col, std::uint8_t orient) const { return Fits(row, col, orient, 2); }

void Board::MarkZone(std::uint8_t row, std::uint8_t col, std::uint8_t orient, std::uint8_t len) {
    const bool down = orient == orDown;
    const int lastRow = std::min(BoardSize, row + (down ? len : 1));
    const int lastCol = std::min(BoardSize, col + (down ? 1 : len));
    for (int r = std::max(1, row - 1); r <= lastRow; ++r)
        for (int c = std::max(1, col - 1); c <= lastCol; ++c) ZoneGrid[r][c] = 1;
}

bool Board::Fits(int row, int col, std::uint8_t orient, int len) const {
    const bool down = orient == orDown;
    for (int i = 0; i < len; ++i) {
        const int r = row + (down ? i : 0);
        const int c = col + (down ? 0 : i);
        // The draws keep every candidate on the board; a caller's candidate off it simply does
        // not fit.
        if (!OnBoard(r, c) || ZoneGrid[r][c] == 1) return false;
    }
    return true;
}

bool Board::AnyShipFits(std::uint8_t orient, int len) const {
    const bool down = orient == orDown;
    const int lastRow = down ? BoardSize - len + 1 : BoardSize;
    const int lastCol = down ? BoardSize : BoardSize - len + 1;
    for (int r = 1; r <= lastRow; ++r)
        for (int c = 1; c <= lastCol; ++c)
            if (Fits(r, c, orient, len)) return true;
    return false;
}

bool Board::AnySingleFits() const {
    for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c <= SingleColumns; ++c)
            if (ZoneGrid[r][c] != 1) return true;
    return false;
}

void Board::DrawFirstCell(std::uint8_t orient, int len, int& row, int& col) {
    const int span = BoardSize - len + 1;
    if (orient == orDown) {
        row = DrawBelow(span) + 1;
        col = DrawBelow(BoardSize) + 1;
    } else {
        row = DrawBelow(BoardSize) + 1;
        col = DrawBelow(span) + 1;
    }
}

void Board::WriteShip(int row, int col, std::uint8_t orient, int len, std::uint8_t value) {
    const bool down = orient == orDown;
    for (int i = 0; i < len; ++i) ShipGrid[row + (down ? i : 0)][col + (down ? 0 : i)] = value;
}

int Board::DrawBelow(int n) {
    // A generator that strays outside 0..n-1 must still not write outside the grids.
    return static_cast<int>(random_.Draw(static_cast<unsigned>(n)) % static_cast<unsigned>(n));
}

}  // namespace tarvelin
