// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memory of this process as the system counts it.
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// A kilobyte figure from /proc/self/status: VmHWM (peak) or VmRSS (now); -1 where there is none.
inline long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

}  // namespace bench
