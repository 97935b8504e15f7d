// SPDX-License-Identifier: GPL-3.0-or-later
// The beep: the shipped sound is a short, clean tone, and without an audio output every beep
// rings the bell instead. This test links Qt Multimedia to ask for the audio outputs; the
// beeper itself reaches it only through the sound module.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Beeper.h"

using namespace tarvelin;

namespace {

struct Wave {
    std::uint16_t format = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
    std::uint32_t sampleRate = 0, byteRate = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t Le(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Reads a RIFF WAVE file chunk by chunk; fails the test on anything malformed.
Wave ReadWave(const QByteArray& bytes) {
    Wave wave;
    EXPECT_EQ(bytes.left(4), "RIFF");
    EXPECT_EQ(bytes.mid(8, 4), "WAVE");
    EXPECT_EQ(Le(bytes, 4, 4), static_cast<std::uint32_t>(bytes.size() - 8)) << "RIFF size";
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const std::uint32_t size = Le(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size()) {
            ADD_FAILURE() << "chunk " << id.toStdString() << " runs past the end";
            break;
        }
        if (id == "fmt ") {
            wave.format = static_cast<std::uint16_t>(Le(bytes, body, 2));
            wave.channels = static_cast<std::uint16_t>(Le(bytes, body + 2, 2));
            wave.sampleRate = Le(bytes, body + 4, 4);
            wave.byteRate = Le(bytes, body + 8, 4);
            wave.blockAlign = static_cast<std::uint16_t>(Le(bytes, body + 12, 2));
            wave.bitsPerSample = static_cast<std::uint16_t>(Le(bytes, body + 14, 2));
        } else if (id == "data") {
            for (qsizetype i = body; i + 1 < body + size; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(Le(bytes, i, 2)));
        }
        at = body + size + (size & 1);
    }
    return wave;
}

TEST(BeepSound, IsAShortSixteenBitMonoPcmToneWithSoftEnds) {
    SystemBeeper beeper([] {});  // makes the program's resources available, as in the program
    QFile file(QStringLiteral(":/beep.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Wave wave = ReadWave(file.readAll());

    EXPECT_EQ(wave.format, 1) << "PCM";
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.sampleRate, 44100u);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_EQ(wave.blockAlign, 2);
    EXPECT_EQ(wave.byteRate, 88200u);
    ASSERT_EQ(wave.samples.size(), 17640u) << "0.4 s";

    int peak = 0, crossings = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(wave.samples[i])));
        if (i > 0 && (wave.samples[i - 1] < 0) != (wave.samples[i] < 0)) ++crossings;
    }
    EXPECT_GT(peak, 32767 / 3) << "loud enough to hear";
    EXPECT_LT(peak, 32767) << "never clipped";
    EXPECT_NEAR(crossings, 2 * 880 * 0.4, 8) << "880 Hz";
    // Soft start and end: no click.
    EXPECT_LT(std::abs(static_cast<int>(wave.samples.front())), 100);
    EXPECT_LT(std::abs(static_cast<int>(wave.samples.back())), 100);
    int startPeak = 0;
    for (std::size_t i = 0; i < 44; ++i) startPeak = std::max(startPeak, std::abs(static_cast<int>(wave.samples[i])));
    EXPECT_LT(startPeak, peak / 4) << "the first millisecond rises gently";
}

TEST(SystemBeeper, WithoutAnAudioOutputEveryBeepRingsTheBell) {
    if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine has an audio output";
    int rings = 0;
    SystemBeeper beeper([&rings] { ++rings; }, {QStringLiteral(TARVELIN_SOUND_MODULE)});
    EXPECT_EQ(rings, 0) << "nothing rings before a beep";
    for (int beep = 1; beep <= 3; ++beep) {
        beeper.Beep();
        EXPECT_EQ(rings, beep);
    }
}

}  // namespace
