// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line per figure, each beside the reference it is measured against in the same run:
//   figure  value unit | reference  value unit | ratio r (aim ...)
// bench/run.sh shows these lines from every benchmark.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// Ratio figure / reference. `aimAtMost`: the ratio the figure should stay under (0: none), for a
// figure where less is better; `aimAtLeast` likewise where more is better.
inline void PrintFigure(const std::string& figure, double value, const std::string& reference, double referenceValue,
                        const char* unit, double aimAtMost = 0, double aimAtLeast = 0) {
    const double ratio = referenceValue > 0 ? value / referenceValue : 0;
    std::string aim;
    if (aimAtMost > 0) aim = ratio <= aimAtMost ? "  aim <= " : "  MISSES aim <= ";
    if (aimAtLeast > 0) aim = ratio >= aimAtLeast ? "  aim >= " : "  MISSES aim >= ";
    if (!aim.empty()) aim += std::to_string(aimAtMost > 0 ? aimAtMost : aimAtLeast).substr(0, 4);
    std::printf("%-40s %10.3f %-5s | %-32s %10.3f %-5s | ratio %6.2f%s\n", figure.c_str(), value, unit,
                reference.c_str(), referenceValue, unit, ratio, aim.c_str());
    std::fflush(stdout);
}

// The value below which the given share of the samples lie (0.5: the median).
inline double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at), samples.end());
    return samples[at];
}

}  // namespace bench
