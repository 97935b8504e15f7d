// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace tarvelin {

// Anything that carries the program's signed 32-bit tag: buttons, windows, timers.
// The rules keep their records (opened cells, used questions, end-delay ticks) only in tags.
class Tagged {
public:
    virtual ~Tagged() = default;
    std::int32_t Tag() const { return tag_; }
    void SetTag(std::int32_t tag) { tag_ = tag; }

private:
    std::int32_t tag_ = 0;
};

}  // namespace tarvelin
