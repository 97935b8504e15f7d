// SPDX-License-Identifier: GPL-3.0-or-later
#include "BeepWave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "LittleEndian.h"

namespace {
constexpr int SampleRate = 44100;
constexpr double Rise = 0.008;   // seconds: a soft attack, no click at the start of a pulse
constexpr double Fall = 0.030;   // seconds of fade to silence at the end of each pulse
constexpr double Decay = 0.35;   // seconds for a pulse to die away to 1/e, like a struck bell
constexpr double Peak = 0.7079;  // −3 dBFS: as loud as can be with room against clipping
// The overtones: a pure tone is masked by talk much more easily than one with harmonics.
constexpr double Harmonics[] = {1.0, 0.5, 0.3};

double Smooth(double x) { return std::pow(std::sin(std::clamp(x, 0.0, 1.0) * std::numbers::pi / 2), 2); }

double Pulse(double t, double length, double frequency) {
    double tone = 0;
    for (std::size_t h = 0; h < std::size(Harmonics); ++h)
        tone += Harmonics[h] * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(h + 1) * t);
    return tone * Smooth(t / Rise) * Smooth((length - t) / Fall) * std::exp(-t / Decay);
}
}  // namespace

std::vector<BeepDesign> BeepDesigns() {
    return {{"beep-first.wav", 880.0, {0.30, 0.30}, 0.10},
            {"beep-second.wav", 660.0, {0.15, 0.15, 0.42}, 0.06}};
}

std::vector<std::int16_t> BeepSamples(const BeepDesign& design) {
    std::vector<double> wave;
    for (std::size_t p = 0; p < design.pulses.size(); ++p) {
        if (p > 0) wave.resize(wave.size() + static_cast<std::size_t>(std::lround(design.gap * SampleRate)), 0.0);
        const auto count = static_cast<std::size_t>(std::lround(design.pulses[p] * SampleRate));
        for (std::size_t i = 0; i < count; ++i)
            wave.push_back(Pulse(static_cast<double>(i) / SampleRate, design.pulses[p], design.frequency));
    }
    double loudest = 0;
    for (double v : wave) loudest = std::max(loudest, std::abs(v));
    std::vector<std::int16_t> samples;
    for (double v : wave) samples.push_back(static_cast<std::int16_t>(std::lround(v / loudest * Peak * 32767)));
    return samples;
}

void WriteBeepWave(const BeepDesign& design, const std::string& path) {
    const std::vector<std::int16_t> samples = BeepSamples(design);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    for (char c : {'R', 'I', 'F', 'F'}) out.push_back(c);
    PutLe32(out, 36 + dataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(c);
    PutLe32(out, 16);
    PutLe16(out, 1);  // PCM
    PutLe16(out, 1);  // mono
    PutLe32(out, SampleRate);
    PutLe32(out, SampleRate * 2);  // bytes per second
    PutLe16(out, 2);               // bytes per frame
    PutLe16(out, 16);              // bits per sample
    for (char c : {'d', 'a', 't', 'a'}) out.push_back(c);
    PutLe32(out, dataBytes);
    for (std::int16_t s : samples) PutLe16(out, static_cast<std::uint16_t>(s));
    WriteFile(out, path);
}
