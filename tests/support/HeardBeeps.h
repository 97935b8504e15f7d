// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// One beep found in what a sink played, compared with the sound it should be.
struct HeardBeep {
    double atSeconds = 0;      // its start, from the start of the recording
    double lengthMs = 0;       // from its first audible sample to its last
    double designedMs = 0;     // the same for the designed sound
    int deviation = 0;         // the largest difference from the designed samples, over its whole length
    int loudestAfter = 0;      // the loudest sample in the 50 ms after its designed end
};

// A sample is audible above this (−54 dBFS).
inline constexpr int AudibleLevel = 64;

// Finds in played, one after another, the beeps of designs, each the next in order: a beep starts
// at the first audible sample after the designed end of the one before and is lined up with its
// design. Each is then judged by what remains of the recording once every beep found has been
// taken out of it as designed (the server mixes streams by adding their samples), so that the
// next beep may begin right after one ends, while whatever else was heard (a cut, a dropout, a
// click, a tail) remains. Returns those found: fewer than designs where the rest never came.
std::vector<HeardBeep> ListenFor(const std::vector<std::int16_t>& played,
                                 const std::vector<const std::vector<std::int16_t>*>& designs, int sampleRate);

// Where in played the design ends if its first audible sample is the first audible one there;
// none while nothing audible has come.
std::optional<std::size_t> DesignedEndOfFirstBeep(const std::vector<std::int16_t>& played,
                                                  const std::vector<std::int16_t>& design);

// Whether a heard beep is its design, whole and clean: of its designed length within 10 ms,
// every sample within 1 % of full scale of the design (no dropout, no cut, no garbling), and
// nothing audible right after it (no click, no tail).
bool WholeAndClean(const HeardBeep& beep);
