// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Board.h"
#include "Random.h"

using namespace tarvelin;

namespace {

// ---- A generator that hands out a fixed script -------------------------------------------------

// One expected call of the generator: Draw(n) answered with value, or (n == 0) a reseed.
struct Step {
    unsigned n;
    unsigned value;
};
constexpr Step R{0, 0};
constexpr Step D(unsigned n, unsigned value) { return {n, value}; }

std::string Describe(unsigned n) { return n == 0 ? "Reseed" : "Draw(" + std::to_string(n) + ")"; }

// Checks every call against the script, in order. Once the script is used up it hands over to a
// seeded generator if it has one; otherwise any further call is a fault. A fault throws, so a
// wrong call can never leave the placement looping on made-up numbers, and neither can a
// placement that keeps drawing far beyond what a few fleets need.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<Step> script, std::optional<std::uint64_t> handOverSeed = {})
        : script_(std::move(script)) {
        if (handOverSeed) handOver_.emplace(*handOverSeed);
    }

    unsigned Draw(unsigned n) override {
        if (Done()) {
            if (++handedOver_ > HandOverBudget) throw std::logic_error("placement keeps drawing without end");
            return handOver_->Draw(n);
        }
        const Step step = Expect(n);
        if (step.value >= n) throw std::logic_error("script value out of range at step " + std::to_string(next_));
        return step.value;
    }

    void Reseed() override {
        if (Done()) {
            if (++handedOver_ > HandOverBudget) throw std::logic_error("placement keeps reseeding without end");
            handOver_->Reseed();
        } else {
            Expect(0);
        }
    }

    bool UsedUp() const { return next_ == script_.size(); }

private:
    bool Done() const { return UsedUp() && handOver_; }

    Step Expect(unsigned n) {
        if (UsedUp()) throw std::logic_error(Describe(n) + " after the end of the script");
        const Step step = script_[next_++];
        if (step.n != n)
            throw std::logic_error("step " + std::to_string(next_ - 1) + ": expected " + Describe(step.n) + ", got " +
                                   Describe(n));
        return step;
    }

    std::vector<Step> script_;
    std::size_t next_ = 0;
    static constexpr long HandOverBudget = 1'000'000;
    std::optional<ClockRandom> handOver_;
    long handedOver_ = 0;
};

// ---- Reading a board -----------------------------------------------------------------------------

// The ship grid as text, row 1 first: '.' water, '#' deck, '*' prize.
std::vector<std::string> Picture(const Board& board) {
    std::vector<std::string> rows;
    for (int r = 1; r <= BoardSize; ++r) {
        std::string row;
        for (int c = 1; c <= BoardSize; ++c) row += ".#*?"[std::min<int>(board.At(r, c), 3)];
        rows.push_back(row);
    }
    return rows;
}

struct Cell {
    int row;
    int col;
};

struct Piece {
    std::vector<Cell> cells;
    bool prize = false;
};

// The pieces on the ship grid: the side-connected groups of decks, and the prize on its own.
std::vector<Piece> Pieces(const Grid& ships) {
    std::vector<Piece> pieces;
    Grid seen{};
    for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c <= BoardSize; ++c) {
            if (ships[r][c] == ckWater || seen[r][c]) continue;
            Piece piece;
            piece.prize = ships[r][c] == ckPrize;
            std::vector<Cell> todo{{r, c}};
            seen[r][c] = 1;
            while (!todo.empty()) {
                const Cell cell = todo.back();
                todo.pop_back();
                piece.cells.push_back(cell);
                if (piece.prize) continue;
                for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                    const int nr = cell.row + step.row, nc = cell.col + step.col;
                    if (nr < 1 || nr > BoardSize || nc < 1 || nc > BoardSize) continue;
                    if (ships[nr][nc] != ckDeck || seen[nr][nc]) continue;
                    seen[nr][nc] = 1;
                    todo.push_back({nr, nc});
                }
            }
            pieces.push_back(piece);
        }
    return pieces;
}

// Every broken rule of a placed fleet, as text; empty for a sound fleet.
std::vector<std::string> FleetFaults(const Board& board) {
    std::vector<std::string> faults;
    const Grid& ships = board.ShipGrid;

    int count[3] = {0, 0, 0};
    for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c <= BoardSize; ++c) {
            if (ships[r][c] > ckPrize) faults.push_back("stray value at " + std::to_string(r) + "," + std::to_string(c));
            else ++count[ships[r][c]];
        }
    if (count[ckWater] != 79 || count[ckDeck] != 20 || count[ckPrize] != 1)
        faults.push_back("counts water/deck/prize " + std::to_string(count[ckWater]) + "/" +
                         std::to_string(count[ckDeck]) + "/" + std::to_string(count[ckPrize]));

    const std::vector<Piece> pieces = Pieces(ships);
    Grid owner{};
    std::vector<int> shipSizes;
    Grid zone{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        int top = BoardSize, bottom = 1, left = BoardSize, right = 1;
        for (const Cell cell : piece.cells) {
            owner[cell.row][cell.col] = static_cast<std::uint8_t>(i + 1);
            top = std::min(top, cell.row), bottom = std::max(bottom, cell.row);
            left = std::min(left, cell.col), right = std::max(right, cell.col);
        }
        if (!piece.prize) shipSizes.push_back(static_cast<int>(piece.cells.size()));
        if (top != bottom && left != right) faults.push_back("a ship is not a straight run");
        if (piece.cells.size() == 1 && left == BoardSize) faults.push_back("a single cell in column 10");
        for (int r = std::max(1, top - 1); r <= std::min(BoardSize, bottom + 1); ++r)
            for (int c = std::max(1, left - 1); c <= std::min(BoardSize, right + 1); ++c) zone[r][c] = 1;
    }
    std::sort(shipSizes.rbegin(), shipSizes.rend());
    if (shipSizes != std::vector<int>{4, 3, 3, 2, 2, 2, 1, 1, 1, 1}) faults.push_back("wrong ship sizes");

    for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c <= BoardSize; ++c) {
            if (!owner[r][c]) continue;
            for (int nr = std::max(1, r - 1); nr <= std::min(BoardSize, r + 1); ++nr)
                for (int nc = std::max(1, c - 1); nc <= std::min(BoardSize, c + 1); ++nc)
                    if (owner[nr][nc] && owner[nr][nc] != owner[r][c])
                        faults.push_back("pieces touch at " + std::to_string(r) + "," + std::to_string(c));
        }
    if (board.ZoneGrid != zone) faults.push_back("the zone grid is not the union of the pieces' zones");
    return faults;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// Pearson's statistic of observed counts against one common expected count.
double ChiSquare(const std::vector<int>& counts, double expected) {
    double sum = 0;
    for (const int n : counts) sum += (n - expected) * (n - expected) / expected;
    return sum;
}

// Far above anything chance gives for a sound placement (mean dof, deviation sqrt(2 dof)), far
// below what a skewed draw range or a shifted candidate gives.
double ChiSquareBound(std::size_t cells) {
    const double dof = static_cast<double>(cells) - 1;
    return dof + 5 * std::sqrt(2 * dof);
}

// First cell and orientation of the one ship on a ship grid.
struct Placement {
    int row = 0;
    int col = 0;
    std::uint8_t orient = orDown;
};

Placement OnlyShip(const Board& board) {
    for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c <= BoardSize; ++c)
            if (board.At(r, c) == ckDeck)
                return {r, c, c < BoardSize && board.At(r, c + 1) == ckDeck ? orAcross : orDown};
    return {};
}

int CountOf(const Grid& grid, std::uint8_t value) {
    int n = 0;
    for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c <= BoardSize; ++c) n += grid[r][c] == value;
    return n;
}

}  // namespace

// ---- Zones and candidates ------------------------------------------------------------------------

TEST(Board, StartsAllWaterAndAllFree) {
    ClockRandom random(1);
    const Board board(random);
    EXPECT_EQ(CountOf(board.ShipGrid, ckWater), BoardSize * BoardSize);
    EXPECT_EQ(CountOf(board.ZoneGrid, 0), BoardSize * BoardSize);
}

TEST(Board, MarkZoneMarksThePieceGrownByOneClippedToTheBoard) {
    struct Case {
        const char* name;
        std::uint8_t row, col, orient, len;
        int top, bottom, left, right, cells;
    };
    const Case cases[] = {
        {"four down at the bottom right", 7, 10, orDown, 4, 6, 10, 9, 10, 10},
        {"three across at the bottom right", 10, 8, orAcross, 3, 9, 10, 7, 10, 8},
        {"two down near the bottom", 9, 4, orDown, 2, 8, 10, 3, 5, 9},
        {"single in the corner", 1, 1, orAcross, 1, 1, 2, 1, 2, 4},
        {"single in the open", 5, 5, orAcross, 1, 4, 6, 4, 6, 9},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        ClockRandom random(1);
        Board board(random);
        // Marking the same zone again leaves the marks at 1.
        board.MarkZone(t.row, t.col, t.orient, t.len);
        board.MarkZone(t.row, t.col, t.orient, t.len);
        Grid expected{};
        for (int r = t.top; r <= t.bottom; ++r)
            for (int c = t.left; c <= t.right; ++c) expected[r][c] = 1;
        EXPECT_EQ(board.ZoneGrid, expected);
        EXPECT_EQ(CountOf(board.ZoneGrid, 1), t.cells);
        EXPECT_EQ(CountOf(board.ShipGrid, ckWater), BoardSize * BoardSize);
    }
}

TEST(Board, CandidateMustKeepAWaterCellFromEarlierPieces) {
    struct Case {
        const char* name;
        int len;
        std::uint8_t row, col, orient;
        bool fits;
    };
    // The earlier piece is a single cell at (5, 5).
    const Case cases[] = {
        {"two across touching at a corner", 2, 6, 6, orAcross, false},
        {"two down touching at a corner", 2, 3, 4, orDown, false},
        {"three down touching with its last cell only", 3, 2, 6, orDown, false},
        {"two down with a water row between", 2, 2, 6, orDown, true},
        {"three across with a water column between", 3, 5, 7, orAcross, true},
        {"three across with a water row between", 3, 7, 3, orAcross, true},
        {"three down running off the board", 3, 9, 1, orDown, false},
        {"two across running off the board", 2, 1, 10, orAcross, false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        ClockRandom random(1);
        Board board(random);
        board.MarkZone(5, 5, orAcross, 1);
        const bool fits = t.len == 3 ? board.FitsThree(t.row, t.col, t.orient) : board.FitsTwo(t.row, t.col, t.orient);
        EXPECT_EQ(fits, t.fits);
    }
}

// ---- The order of the draws ----------------------------------------------------------------------

TEST(Board, PlaceFleetDrawsInTheFixedOrderAndRedrawsOnlyTheCell) {
    ScriptedRandom random({
        R, D(2, 1), D(10, 0), D(7, 0),                      // four across at (1,1)
        R, D(2, 1), D(10, 1), D(8, 0), D(10, 0), D(8, 6),   // three across: (2,1) rejected, (1,7)
        R, D(2, 0), D(8, 3), D(10, 0),                      // three down at (4,1)
        R, D(2, 0), D(9, 3), D(10, 3),                      // two down at (4,4)
        R, D(2, 1), D(10, 3), D(9, 6),                      // two across at (4,7)
        R, D(2, 0), D(9, 7), D(10, 9),                      // two down at (8,10)
        D(10, 9), D(9, 0),                                  // single at (10,1)
        D(10, 9), D(9, 1), D(10, 9), D(9, 3),               // single: (10,2) rejected, (10,4)
        D(10, 7), D(9, 6),                                  // single at (8,7)
        D(10, 6), D(9, 4),                                  // single at (7,5)
        D(10, 4), D(9, 8), D(10, 5), D(9, 7),               // prize: (5,9) touches a corner, (6,8)
    });
    Board board(random);
    board.PlaceFleet();
    // Six reseeds, one at each ship of two or more decks, and not one call more.
    EXPECT_TRUE(random.UsedUp());
    const std::vector<std::string> expected = {
        "####..###.",
        "..........",
        "..........",
        "#..#..##..",
        "#..#......",
        "#......*..",
        "....#.....",
        "......#..#",
        ".........#",
        "#..#......",
    };
    EXPECT_EQ(Picture(board), expected);
    EXPECT_EQ(Join(FleetFaults(board)), "");
}

// ---- Dead ends -----------------------------------------------------------------------------------

namespace {

// Leaves row 7, columns 4..9 as the only free cells a single may take, and fills three of them.
std::vector<Step> DeadEndScript() {
    return {
        R, D(2, 1), D(10, 8), D(7, 4),   // four across at (9,5)
        R, D(2, 1), D(10, 1), D(8, 1),   // three across at (2,2)
        R, D(2, 1), D(10, 4), D(8, 1),   // three across at (5,2)
        R, D(2, 1), D(10, 1), D(9, 6),   // two across at (2,7)
        R, D(2, 1), D(10, 4), D(9, 6),   // two across at (5,7)
        R, D(2, 0), D(9, 7), D(10, 1),   // two down at (8,2)
        D(10, 6), D(9, 3),               // single at (7,4)
        D(10, 6), D(9, 5),               // single at (7,6)
        D(10, 6), D(9, 7),               // single at (7,8)
    };
}

std::vector<Cell> FreeSingleCells(const Board& board) {
    std::vector<Cell> free;
    for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c < BoardSize; ++c)
            if (board.ZoneGrid[r][c] != 1) free.push_back({r, c});
    return free;
}

}  // namespace

TEST(Board, StepAtADeadEndDrawsNothingAndChangesNothing) {
    // Without a hand-over, any draw after the script is a fault.
    ScriptedRandom random(DeadEndScript());
    Board board(random);
    board.PlaceFour();
    ASSERT_TRUE(board.PlaceThree());
    ASSERT_TRUE(board.PlaceThree());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(board.PlaceTwo());
    const std::vector<Cell> free = FreeSingleCells(board);
    ASSERT_EQ(free.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(free[i].row == 7 && free[i].col == 4 + i);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(board.PlaceSingle(ckDeck));
    ASSERT_TRUE(random.UsedUp());

    // Column 10 still has room, but a single may not go there.
    EXPECT_EQ(board.ZoneGrid[7][10], 0);
    const Board before = board;
    EXPECT_FALSE(board.PlaceSingle(ckDeck));
    EXPECT_FALSE(board.PlaceSingle(ckPrize));
    EXPECT_EQ(board.ShipGrid, before.ShipGrid);
    EXPECT_EQ(board.ZoneGrid, before.ZoneGrid);
}

TEST(Board, PlaceFleetStartsAfreshAfterADeadEnd) {
    std::vector<Step> script = DeadEndScript();
    // The fourth single finds no room: the next call must be the reseed of a new four-deck ship.
    script.push_back(R);
    ScriptedRandom random(script, 2024);
    Board board(random);
    board.PlaceFleet();
    EXPECT_TRUE(random.UsedUp());
    EXPECT_EQ(Join(FleetFaults(board)), "");
}

TEST(Board, ShipStepAtADeadEndInItsOrientationDrawsNothingMore) {
    struct Case {
        const char* name;
        int len;
        std::uint8_t orient;
        std::function<bool(int, int)> forbidden;
        bool placed;
    };
    const auto everyThirdRow = [](int r, int) { return r % 3 == 0; };
    const auto everyThirdColumn = [](int, int c) { return c % 3 == 0; };
    const auto everyOtherRow = [](int r, int) { return r % 2 == 0; };
    const auto allButColumn10 = [](int, int c) { return c < BoardSize; };
    const auto allButOneCell = [](int r, int c) { return !(r == 10 && c == 9); };
    const Case cases[] = {
        {"three down, no three free rows in a column", 3, orDown, everyThirdRow, false},
        {"three across on the same board", 3, orAcross, everyThirdRow, true},
        {"three across, no three free columns in a row", 3, orAcross, everyThirdColumn, false},
        {"three down on the same board", 3, orDown, everyThirdColumn, true},
        {"two down, no two free rows in a column", 2, orDown, everyOtherRow, false},
        {"two across on the same board", 2, orAcross, everyOtherRow, true},
        {"single, only column 10 free", 1, orAcross, allButColumn10, false},
        {"single, one free cell", 1, orAcross, allButOneCell, true},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        std::vector<Step> script;
        if (t.len > 1) script = {R, D(2, t.orient)};
        // Only a step that can place its piece gets numbers beyond the script.
        ScriptedRandom random(script, t.placed ? std::optional<std::uint64_t>(7) : std::nullopt);
        Board board(random);
        for (int r = 1; r <= BoardSize; ++r)
            for (int c = 1; c <= BoardSize; ++c) board.ZoneGrid[r][c] = t.forbidden(r, c);
        const Grid zoneBefore = board.ZoneGrid;

        const bool placed = t.len == 3 ? board.PlaceThree() : t.len == 2 ? board.PlaceTwo() : board.PlaceSingle(ckDeck);
        EXPECT_EQ(placed, t.placed);
        EXPECT_TRUE(random.UsedUp());
        if (!t.placed) {
            EXPECT_EQ(CountOf(board.ShipGrid, ckWater), BoardSize * BoardSize);
            EXPECT_EQ(board.ZoneGrid, zoneBefore);
            continue;
        }
        const Placement ship = OnlyShip(board);
        EXPECT_EQ(CountOf(board.ShipGrid, ckDeck), t.len);
        if (t.len > 1) {
            EXPECT_EQ(ship.orient, t.orient);
        }
        for (int i = 0; i < t.len; ++i) {
            const int r = ship.row + (ship.orient == orDown ? i : 0);
            const int c = ship.col + (ship.orient == orDown ? 0 : i);
            EXPECT_EQ(board.At(r, c), ckDeck);
            EXPECT_FALSE(zoneBefore[r][c]) << "deck on a forbidden cell " << r << "," << c;
        }
    }
}

// ---- Many boards ---------------------------------------------------------------------------------

TEST(Board, EveryPlacedFleetKeepsTheRules) {
    ClockRandom random(20240601);
    for (int i = 0; i < 2000; ++i) {
        Board board(random);
        board.PlaceFleet();
        const std::vector<std::string> faults = FleetFaults(board);
        ASSERT_TRUE(faults.empty()) << "board " << i << ":\n" << Join(faults) << Join(Picture(board));
    }
}

TEST(Board, FourDeckShipTakesAll140PlacementsEvenly) {
    // 70 first cells down (rows 1..7) and 70 across (columns 1..7).
    constexpr int perPlacement = 100;
    std::vector<int> counts(140, 0);
    ClockRandom random(99);
    for (int i = 0; i < 140 * perPlacement; ++i) {
        Board board(random);
        board.PlaceFour();
        ASSERT_EQ(CountOf(board.ShipGrid, ckDeck), 4);
        const Placement ship = OnlyShip(board);
        const int index = ship.orient == orDown ? (ship.row - 1) * 10 + ship.col - 1
                                                : 70 + (ship.row - 1) * 7 + ship.col - 1;
        ASSERT_TRUE(index >= 0 && index < 140);
        ++counts[index];
    }
    EXPECT_LT(ChiSquare(counts, perPlacement), ChiSquareBound(counts.size()));
}

TEST(Board, ThreeDeckShipTakesEveryFittingCandidateEvenly) {
    // Behind a four-deck ship down at (3,4) every fitting first cell of the drawn orientation is
    // equally likely, and the two orientations are drawn equally often.
    ClockRandom seeded(5);
    Board base(seeded);
    base.MarkZone(3, 4, orDown, 4);

    std::vector<int> index[2];  // candidate number of every first cell, per orientation
    std::vector<int> counts[2];
    for (const std::uint8_t orient : {orDown, orAcross}) {
        index[orient].assign(BoardSize * BoardSize + BoardSize + 1, -1);
        const int lastRow = orient == orDown ? 8 : 10, lastCol = orient == orDown ? 10 : 8;
        for (int r = 1; r <= lastRow; ++r)
            for (int c = 1; c <= lastCol; ++c) {
                bool free = true;
                for (int i = 0; i < 3; ++i)
                    free = free && !base.ZoneGrid[r + (orient == orDown ? i : 0)][c + (orient == orDown ? 0 : i)];
                if (free) {
                    index[orient][r * BoardSize + c] = static_cast<int>(counts[orient].size());
                    counts[orient].push_back(0);
                }
            }
    }

    constexpr int boards = 12000;
    ClockRandom random(17);
    for (int i = 0; i < boards; ++i) {
        Board board(random);
        board.ZoneGrid = base.ZoneGrid;
        ASSERT_TRUE(board.PlaceThree());
        const Placement ship = OnlyShip(board);
        const int k = index[ship.orient][ship.row * BoardSize + ship.col];
        ASSERT_GE(k, 0) << "ship on a forbidden candidate " << ship.row << "," << ship.col;
        ++counts[ship.orient][k];
    }
    for (const std::uint8_t orient : {orDown, orAcross}) {
        SCOPED_TRACE(orient == orDown ? "down" : "across");
        int drawn = 0;
        for (const int n : counts[orient]) drawn += n;
        // Binomial deviation sqrt(boards)/2, about 55 here.
        EXPECT_NEAR(drawn, boards / 2, 5 * std::sqrt(boards) / 2);
        EXPECT_LT(ChiSquare(counts[orient], static_cast<double>(drawn) / counts[orient].size()),
                  ChiSquareBound(counts[orient].size()));
    }
}
