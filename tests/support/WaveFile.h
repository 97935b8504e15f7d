// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

// A RIFF WAVE file read chunk by chunk, for checking the program's beeps.
struct Wave {
    std::uint16_t format = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
    std::uint32_t sampleRate = 0, byteRate = 0;
    std::vector<std::int16_t> samples;
    std::string problem;  // what is malformed; empty for a sound file
};

Wave ReadWave(const QByteArray& bytes);

// One of the program's beeps from its resources (":/beep-first.wav"); made available by a
// SystemBeeper existing.
Wave ReadResourceWave(const QString& name);
