// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game's beeps, heard as a speaker would play them: a sound server of the test's own
// whose outputs are recorded in real time, the desktop's default not its first output, and the
// default moved to another output halfway through, as a host switching to the projector's
// speakers would. Every beep must arrive whole and clean on the default of the moment.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Beeper.h"
#include "HeardBeeps.h"
#include "PrivateSoundServer.h"
#include "WaveFile.h"

using namespace tarvelin;

namespace {

// Two beeps for each of a game's 21 questions.
constexpr int Beeps = 42;
// Long enough between beeps for the longer (0.84 s) to end and be told from the next.
constexpr int BeepEveryMs = 1000;

TEST(BeepsAtASink, AWholeGamesBeepsAreAllHeardWholeAndCleanOnTheDefaultOutputOfTheMoment) {
    PrivateSoundServer server({QStringLiteral("classroom"), QStringLiteral("projector")});
    if (!server.Problem().isEmpty())
        GTEST_SKIP() << "no PulseAudio of the test's own could start here: " << server.Problem().toStdString();
    qputenv("PULSE_SERVER", server.Address());
    int rings = 0;
    SystemBeeper beeper([&rings] { ++rings; }, {QStringLiteral(TARVELIN_SOUND_MODULE)});
    beeper.Prepare();  // as the question card does when its countdown begins
    const Wave first = ReadResourceWave(QStringLiteral(":/beep-first.wav"));
    const Wave second = ReadResourceWave(QStringLiteral(":/beep-second.wav"));
    ASSERT_EQ(first.problem + second.problem, "");

    std::vector<const std::vector<std::int16_t>*> toClassroom, toProjector;
    int played = 0;
    QEventLoop loop;
    QTimer countdownEnds;
    countdownEnds.setInterval(BeepEveryMs);
    QObject::connect(&countdownEnds, &QTimer::timeout, &loop, [&] {
        if (played == Beeps) {
            countdownEnds.stop();
            QTimer::singleShot(1500, &loop, &QEventLoop::quit);  // the last one plays out
            return;
        }
        if (played == Beeps / 2) {
            ASSERT_TRUE(server.SetDefaultSink(QStringLiteral("projector")));
        }
        const bool firstCountdown = played % 2 == 0;
        (played < Beeps / 2 ? toClassroom : toProjector).push_back(firstCountdown ? &first.samples : &second.samples);
        beeper.Beep(firstCountdown ? CountdownEnd::First : CountdownEnd::Second);
        ++played;
    });
    // The first beep comes two periods after the countdown began, as a card's first beep comes 30 s
    // after it.
    QTimer::singleShot(BeepEveryMs, &countdownEnds, qOverload<>(&QTimer::start));
    loop.exec();

    EXPECT_EQ(rings, 0) << "the bell rang in place of a beep";
    for (const auto& [sink, expected] : {std::pair{QStringLiteral("classroom"), toClassroom},
                                         std::pair{QStringLiteral("projector"), toProjector}}) {
        SCOPED_TRACE(sink.toStdString());
        const std::vector<HeardBeep> heard = ListenFor(server.Played(sink), expected, PrivateSoundServer::SampleRate);
        EXPECT_EQ(heard.size(), expected.size()) << "beeps heard of those played there";
        double longestMiss = 0;
        int deviation = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const HeardBeep& beep = heard[i];
            longestMiss = std::max(longestMiss, std::abs(beep.lengthMs - beep.designedMs));
            deviation = std::max(deviation, beep.deviation);
            EXPECT_TRUE(WholeAndClean(beep)) << "beep " << i + 1 << " at " << beep.atSeconds << " s: " << beep.lengthMs
                                             << " ms of " << beep.designedMs << " ms, off its design by up to "
                                             << beep.deviation << ", loudest after its end " << beep.loudestAfter;
        }
        std::printf("%s: %zu beeps heard, lengths within %.1f ms of their design, samples within %d of it\n",
                    sink.toUtf8().constData(), heard.size(), longestMiss, deviation);
    }
}

}  // namespace
