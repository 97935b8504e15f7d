// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An independent, minimal placement of the same fleet by rejection: the reference the game's
// placement is measured against. Ships of 4, 3, 3, 2, 2, 2, 1, 1, 1, 1 decks and the prize, no two
// touching, singles and the prize never in the last column; a fleet that runs into a dead end
// starts again. One SplitMix64 generator seeded once, no virtual calls, no clock.
#include <array>
#include <cstdint>

namespace bench {

class PlacementModel {
public:
    explicit PlacementModel(std::uint64_t seed) : state_(seed) {}

    // 0 water, 1 deck, 2 prize; [row][col], both 0..9.
    std::array<std::array<std::uint8_t, 10>, 10> cells{};

    void Place() {
        while (!TryPlace()) {
        }
    }

private:
    bool TryPlace() {
        cells = {};
        static constexpr int lengths[] = {4, 3, 3, 2, 2, 2, 1, 1, 1, 1, 1};
        for (int i = 0; i < 11; ++i)
            if (!PlaceOne(lengths[i], i == 10 ? 2 : 1)) return false;
        return true;
    }

    bool PlaceOne(int len, std::uint8_t value) {
        // Plenty of tries for any piece that still has room; fewer mean a dead end.
        for (int tries = 0; tries < 400; ++tries) {
            const bool down = len > 1 && Below(2) == 0;
            const int rows = down ? 11 - len : 10;
            const int cols = len == 1 ? 9 : (down ? 10 : 11 - len);
            const int row = Below(rows), col = Below(cols);
            if (!Free(row, col, down, len)) continue;
            for (int k = 0; k < len; ++k) cells[row + (down ? k : 0)][col + (down ? 0 : k)] = value;
            return true;
        }
        return false;
    }

    // No deck of another piece on the piece's cells or around them.
    bool Free(int row, int col, bool down, int len) const {
        const int lastRow = row + (down ? len : 1), lastCol = col + (down ? 1 : len);
        for (int r = row - 1; r <= lastRow; ++r)
            for (int c = col - 1; c <= lastCol; ++c)
                if (r >= 0 && r < 10 && c >= 0 && c < 10 && cells[r][c] != 0) return false;
        return true;
    }

    int Below(int n) {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t x = state_;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        x ^= x >> 31;
        return static_cast<int>(((x >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }

    std::uint64_t state_;
};

}  // namespace bench
