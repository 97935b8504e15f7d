// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeardBeeps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Samples = std::vector<std::int16_t>;

std::size_t FirstAudible(const Samples& s, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        if (std::abs(s[i]) > AudibleLevel) return i;
    return s.size();
}

std::size_t LastAudible(const Samples& s, std::size_t from, std::size_t to) {
    std::size_t last = from;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i)
        if (std::abs(s[i]) > AudibleLevel) last = i;
    return last;
}

// The largest difference between played from at and the design from its start.
int Deviation(const Samples& played, std::ptrdiff_t at, const Samples& design, std::size_t count) {
    int largest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::ptrdiff_t p = at + static_cast<std::ptrdiff_t>(i);
        const int heard = p >= 0 && p < static_cast<std::ptrdiff_t>(played.size()) ? played[static_cast<std::size_t>(p)] : 0;
        largest = std::max(largest, std::abs(heard - design[i]));
    }
    return largest;
}

}  // namespace

std::vector<HeardBeep> ListenFor(const Samples& played, const std::vector<const Samples*>& designs, int sampleRate) {
    std::vector<HeardBeep> heard;
    const std::size_t after = static_cast<std::size_t>(sampleRate) / 20;  // 50 ms
    const std::size_t window = static_cast<std::size_t>(sampleRate) / 100; // where the starts are lined up
    std::size_t from = 0;
    for (const Samples* design : designs) {
        const std::size_t onset = FirstAudible(played, from, played.size());
        if (onset >= played.size()) break;
        const std::size_t designOnset = FirstAudible(*design, 0, design->size());
        // Lined up at the first audible sample, then to the sample where the first 10 ms agree best.
        const std::ptrdiff_t rough = static_cast<std::ptrdiff_t>(onset) - static_cast<std::ptrdiff_t>(designOnset);
        std::ptrdiff_t start = rough;
        int best = Deviation(played, rough, *design, window);
        for (std::ptrdiff_t shift = -20; shift <= 20; ++shift) {
            const int deviation = Deviation(played, rough + shift, *design, window);
            if (deviation < best) best = deviation, start = rough + shift;
        }
        const std::size_t begin = static_cast<std::size_t>(std::max<std::ptrdiff_t>(start, 0));
        const std::size_t end = begin + design->size();
        HeardBeep beep;
        beep.atSeconds = static_cast<double>(onset) / sampleRate;
        beep.lengthMs = (LastAudible(played, onset, end + after) - onset + 1) * 1000.0 / sampleRate;
        beep.designedMs = (LastAudible(*design, designOnset, design->size()) - designOnset + 1) * 1000.0 / sampleRate;
        beep.deviation = Deviation(played, start, *design, design->size());
        for (std::size_t i = end; i < std::min(end + after, played.size()); ++i)
            beep.loudestAfter = std::max(beep.loudestAfter, std::abs(static_cast<int>(played[i])));
        heard.push_back(beep);
        from = end + after;
    }
    return heard;
}

bool WholeAndClean(const HeardBeep& beep) {
    return std::abs(beep.lengthMs - beep.designedMs) <= 10 && beep.deviation <= 328 && beep.loudestAfter <= AudibleLevel;
}
