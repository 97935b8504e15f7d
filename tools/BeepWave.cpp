// SPDX-License-Identifier: GPL-3.0-or-later
#include "BeepWave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "LittleEndian.h"

namespace {
constexpr int SampleRate = 44100;
constexpr int SampleCount = SampleRate * 4 / 10;  // 0.4 s
constexpr double Frequency = 880.0;
constexpr double Fade = 0.02;      // seconds of rise and of fall: no click at either end
constexpr double Loudness = 0.6;   // of full scale: clear, with room to spare

double Envelope(double t) {
    const double length = static_cast<double>(SampleCount) / SampleRate;
    const double edge = std::min({1.0, t / Fade, (length - t) / Fade});
    return std::sin(edge * std::numbers::pi / 2) * std::sin(edge * std::numbers::pi / 2);
}
}  // namespace

void WriteBeepWave(const std::string& path) {
    constexpr std::uint32_t DataBytes = SampleCount * 2;
    std::vector<char> out;
    for (char c : {'R', 'I', 'F', 'F'}) out.push_back(c);
    PutLe32(out, 36 + DataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(c);
    PutLe32(out, 16);
    PutLe16(out, 1);  // PCM
    PutLe16(out, 1);  // mono
    PutLe32(out, SampleRate);
    PutLe32(out, SampleRate * 2);  // bytes per second
    PutLe16(out, 2);               // bytes per frame
    PutLe16(out, 16);              // bits per sample
    for (char c : {'d', 'a', 't', 'a'}) out.push_back(c);
    PutLe32(out, DataBytes);
    for (int i = 0; i < SampleCount; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double value = Loudness * Envelope(t) * std::sin(2 * std::numbers::pi * Frequency * t);
        PutLe16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(value * 32767))));
    }
    WriteFile(out, path);
}
