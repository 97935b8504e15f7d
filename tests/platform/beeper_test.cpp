// SPDX-License-Identifier: GPL-3.0-or-later
// The beeps: the shipped sounds are loud, clean pulse trains, one for each countdown; without a
// sound server every beep rings the bell instead, and one line on the standard error says why.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Beeper.h"
#include "HeardBeeps.h"
#include "WaveFile.h"

using namespace tarvelin;

namespace {

// Runs of audible samples with at least 40 ms of silence between them.
int Pulses(const std::vector<std::int16_t>& samples) {
    int pulses = 0;
    std::size_t quiet = 44100;
    for (std::int16_t sample : samples) {
        if (std::abs(sample) > AudibleLevel) {
            if (quiet >= 44100 / 25) ++pulses;
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return pulses;
}

struct SoundCase {
    const char* resource;
    int pulses;
};

TEST(BeepSound, EachCountdownEndsWithALoudCleanTrainOfPulsesOfItsOwn) {
    SystemBeeper beeper([] {});  // makes the program's resources available, as in the program
    const SoundCase cases[] = {{":/beep-first.wav", 2}, {":/beep-second.wav", 3}};
    std::vector<std::vector<std::int16_t>> sounds;
    for (const SoundCase& row : cases) {
        SCOPED_TRACE(row.resource);
        const Wave wave = ReadResourceWave(QString::fromLatin1(row.resource));
        ASSERT_EQ(wave.problem, "");
        EXPECT_EQ(wave.format, 1) << "PCM";
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.sampleRate, 44100u);
        EXPECT_EQ(wave.bitsPerSample, 16);
        EXPECT_EQ(wave.blockAlign, 2);
        EXPECT_EQ(wave.byteRate, 88200u);
        const double seconds = static_cast<double>(wave.samples.size()) / 44100;
        EXPECT_GE(seconds, 0.6) << "long enough for a room to notice";
        EXPECT_LE(seconds, 1.0);

        int peak = 0;
        for (std::int16_t sample : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
        EXPECT_NEAR(20 * std::log10(peak / 32767.0), -3.0, 0.1) << "peak at −3 dBFS";
        EXPECT_EQ(Pulses(wave.samples), row.pulses);
        // Soft start and end: no click.
        ASSERT_GT(wave.samples.size(), 441u);
        EXPECT_LT(std::abs(static_cast<int>(wave.samples.front())), 100);
        EXPECT_LT(std::abs(static_cast<int>(wave.samples.back())), 100);
        int startPeak = 0, endPeak = 0;
        for (std::size_t i = 0; i < 44; ++i) {
            startPeak = std::max(startPeak, std::abs(static_cast<int>(wave.samples[i])));
            endPeak = std::max(endPeak, std::abs(static_cast<int>(wave.samples[wave.samples.size() - 1 - i])));
        }
        EXPECT_LT(startPeak, peak / 4) << "the first millisecond rises gently";
        EXPECT_LT(endPeak, peak / 20) << "the last millisecond has faded out";
        sounds.push_back(wave.samples);
    }
    EXPECT_NE(sounds[0], sounds[1]) << "the two countdowns sound different";
}

// A server address where none listens: the sound thread finds out at once.
TEST(SystemBeeper, WithoutASoundServerEveryBeepRingsTheBellAndTheReasonIsPrintedOnce) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/tarvelin-test-socket");
    int rings = 0;
    testing::internal::CaptureStderr();
    {
        SystemBeeper beeper([&rings] { ++rings; }, {QStringLiteral(TARVELIN_SOUND_MODULE)});
        EXPECT_EQ(rings, 0) << "nothing rings before a beep";
        for (int beep = 1; beep <= 3; ++beep) {
            beeper.Beep(beep % 2 ? CountdownEnd::First : CountdownEnd::Second);
            EXPECT_TRUE(QTest::qWaitFor([&] { return rings == beep; }, 5000)) << "beep " << beep;
        }
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_EQ(printed.rfind("tarvelin: звука нет (", 0), 0u) << printed;
    EXPECT_NE(printed.find("сервер"), std::string::npos) << "names the sound server: " << printed;
    EXPECT_EQ(rings, 3);
}

}  // namespace
