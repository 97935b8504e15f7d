// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tarvelin {

// The first byte in [from, to) equal to a, b or c; `to` when there is none. Looks at 64 bytes at
// a time where the processor has vector instructions.
const char* FindAnyOf(const char* from, const char* to, char a, char b, char c);

}  // namespace tarvelin
