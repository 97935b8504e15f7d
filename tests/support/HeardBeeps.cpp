// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeardBeeps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Samples = std::vector<std::int16_t>;
// What remains of a recording once the beeps found are taken out: wider than a sample, as a cut
// beep leaves its design's negative.
using Rest = std::vector<int>;

template <class S>
std::size_t FirstAudible(const S& s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (std::abs(static_cast<int>(s[i])) > AudibleLevel) return i;
    return s.size();
}

std::size_t LastAudible(const Samples& s) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(static_cast<int>(s[i])) > AudibleLevel) last = i;
    return last;
}

// What remains at p: beyond the recording nothing was heard, so a design reaching there is missed
// by all of its own samples.
int RestAt(const Rest& rest, std::ptrdiff_t p, int missedDesign) {
    return p >= 0 && p < static_cast<std::ptrdiff_t>(rest.size()) ? rest[static_cast<std::size_t>(p)] : -missedDesign;
}

// The largest difference between rest from at and the first count samples of the design.
int Deviation(const Rest& rest, std::ptrdiff_t at, const Samples& design, std::size_t count) {
    int largest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::ptrdiff_t p = at + static_cast<std::ptrdiff_t>(i);
        largest = std::max(largest, std::abs(RestAt(rest, p, 0) - design[i]));
    }
    return largest;
}

struct Found {
    const Samples* design;
    std::ptrdiff_t start;  // where its first sample lies in the recording
    std::size_t onset;     // its first audible sample there
};

}  // namespace

std::vector<HeardBeep> ListenFor(const Samples& played, const std::vector<const Samples*>& designs, int sampleRate) {
    const auto after = static_cast<std::ptrdiff_t>(sampleRate / 20);  // 50 ms
    const std::size_t window = static_cast<std::size_t>(sampleRate) / 100;  // where the starts are lined up
    Rest rest(played.begin(), played.end());
    std::vector<Found> found;
    std::size_t from = 0;
    for (const Samples* design : designs) {
        const std::size_t onset = FirstAudible(rest, from);
        if (onset >= rest.size()) break;
        const std::size_t designOnset = FirstAudible(*design, 0);
        // Lined up at the first audible sample, then to the sample where the first 10 ms agree best.
        const std::ptrdiff_t rough = static_cast<std::ptrdiff_t>(onset) - static_cast<std::ptrdiff_t>(designOnset);
        std::ptrdiff_t start = rough;
        int best = Deviation(rest, rough, *design, window);
        for (std::ptrdiff_t shift = -20; shift <= 20; ++shift) {
            const int deviation = Deviation(rest, rough + shift, *design, window);
            if (deviation < best) best = deviation, start = rough + shift;
        }
        for (std::size_t i = 0; i < design->size(); ++i) {
            const std::ptrdiff_t p = start + static_cast<std::ptrdiff_t>(i);
            if (p >= 0 && p < static_cast<std::ptrdiff_t>(rest.size())) rest[static_cast<std::size_t>(p)] -= (*design)[i];
        }
        found.push_back({design, start, onset});
        from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(start + static_cast<std::ptrdiff_t>(design->size()), 0));
    }

    std::vector<HeardBeep> heard;
    for (const Found& beep : found) {
        const Samples& design = *beep.design;
        const std::ptrdiff_t end = beep.start + static_cast<std::ptrdiff_t>(design.size());
        HeardBeep judged;
        judged.atSeconds = static_cast<double>(beep.onset) / sampleRate;
        // Its length as heard on its own: what remains where it plays, with its design added back.
        const auto onset = static_cast<std::ptrdiff_t>(beep.onset);
        std::ptrdiff_t last = onset;
        for (std::ptrdiff_t p = onset; p < std::min(end + after, static_cast<std::ptrdiff_t>(rest.size())); ++p) {
            const int own = p < end ? design[static_cast<std::size_t>(p - beep.start)] : 0;
            if (std::abs(rest[static_cast<std::size_t>(p)] + own) > AudibleLevel) last = p;
        }
        judged.lengthMs = static_cast<double>(last - onset + 1) * 1000.0 / sampleRate;
        const std::size_t designOnset = FirstAudible(design, 0);
        judged.designedMs = static_cast<double>(LastAudible(design) - designOnset + 1) * 1000.0 / sampleRate;
        for (std::size_t i = 0; i < design.size(); ++i)
            judged.deviation = std::max(judged.deviation,
                                        std::abs(RestAt(rest, beep.start + static_cast<std::ptrdiff_t>(i), design[i])));
        for (std::ptrdiff_t p = std::max<std::ptrdiff_t>(end, 0); p < std::min<std::ptrdiff_t>(end + after, static_cast<std::ptrdiff_t>(rest.size())); ++p)
            judged.loudestAfter = std::max(judged.loudestAfter, std::abs(rest[static_cast<std::size_t>(p)]));
        heard.push_back(judged);
    }
    return heard;
}

std::optional<std::size_t> DesignedEndOfFirstBeep(const Samples& played, const Samples& design) {
    const std::size_t onset = FirstAudible(played, 0);
    if (onset >= played.size()) return std::nullopt;
    return std::max(onset, FirstAudible(design, 0)) - FirstAudible(design, 0) + design.size();
}

bool WholeAndClean(const HeardBeep& beep) {
    return std::abs(beep.lengthMs - beep.designedMs) <= 10 && beep.deviation <= 328 && beep.loudestAfter <= AudibleLevel;
}
