#include "Board.h"

namespace tarvelin {

// Placeholder until the placement lands.
void Board::PlaceFleet() {}
bool Board::FitsThree(std::uint8_t, std::uint8_t, std::uint8_t) const { return false; }
bool Board::FitsTwo(std::uint8_t, std::uint8_t, std::uint8_t) const { return false; }
void Board::MarkZone(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) {}

}  // namespace tarvelin
