// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The two beeps that end the question card's countdowns, 16-bit mono PCM at 44.1 kHz, written as
// WAV files. Each is a short train of pulses of a tone with two overtones, loud enough to carry
// over a talking class (peak −3 dBFS), each pulse rising and falling smoothly so that nothing
// clicks. The first (discussion is over, answer now) is two bright pulses; the second (time is up)
// is three lower ones, the last held: the room tells them apart without looking.
struct BeepDesign {
    std::string fileName;          // under assets/
    double frequency;              // of the fundamental, Hz
    std::vector<double> pulses;    // length of each pulse, seconds
    double gap;                    // silence between pulses, seconds
};

std::vector<BeepDesign> BeepDesigns();

// The samples of a beep: full scale is 32767.
std::vector<std::int16_t> BeepSamples(const BeepDesign& design);

void WriteBeepWave(const BeepDesign& design, const std::string& path);
