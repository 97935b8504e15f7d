// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives the heap chosen contents: while a pattern is set, every block that malloc or realloc
// hands out is filled with that byte, so that anything read before it was written shows up as a
// difference between two runs with different patterns. Needs AddressSanitizer's allocator.
#include <cstdint>

namespace fuzzsupport {

void InstallHeapPattern();
void FillHeapWith(std::uint8_t byte);
void StopFillingHeap();

}  // namespace fuzzsupport
