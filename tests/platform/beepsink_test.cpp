// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game's beeps, heard as a speaker would play them: a sound server of the test's own
// whose outputs are recorded in real time, the desktop's default not its first output, and the
// default moved to another output halfway through, as a host switching to the projector's
// speakers would. Every beep must arrive whole and clean on the default of the moment.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "Beeper.h"
#include "HeardBeeps.h"
#include "PrivateSoundServer.h"
#include "WaveFile.h"

using namespace tarvelin;

namespace {

// Two beeps for each of a game's 21 questions.
constexpr int Beeps = 42;
// Before the first beep: the sound module loads and finds the output, as during a card's countdown
// (measured: up to 0.46 s under a sanitizer on a busy machine).
constexpr int LeadMs = 500;
// How often the recording is looked at for the beep last asked for.
constexpr int ListenEveryMs = 5;
// A beep not heard this long after its designed length is taken for one that never comes.
constexpr int MissedAfterMs = 1000;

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
    const int rate = PrivateSoundServer::SampleRate;
    ASSERT_EQ(first.sampleRate, static_cast<std::uint32_t>(rate));
    ASSERT_EQ(second.sampleRate, first.sampleRate);

    // The beeps come one after another as in a game, only closer: each is asked for once the one
    // before has been heard to its designed end (the next countdown would end long after it), so
    // that however late a beep starts on a busy machine, the next never sounds over it.
    std::vector<const std::vector<std::int16_t>*> toClassroom, toProjector;
    std::size_t heardTo[2] = {0, 0};  // each sink's recording up to the end of its last beep heard
    int played = 0;
    QEventLoop loop;
    QTimer listen;
    QElapsedTimer sinceAsked;
    const auto sinkOf = [](int beep) { return beep < Beeps / 2 ? 0 : 1; };
    const QString sinkNames[2] = {QStringLiteral("classroom"), QStringLiteral("projector")};
    const auto soundOf = [&](int beep) -> const Wave& { return beep % 2 == 0 ? first : second; };
    const auto beepNow = [&] {
        if (played == Beeps / 2 && !server.SetDefaultSink(sinkNames[1])) {
            ADD_FAILURE() << "the server did not make the projector its default";
            return loop.quit();
        }
        (sinkOf(played) == 0 ? toClassroom : toProjector).push_back(&soundOf(played).samples);
        beeper.Beep(played % 2 == 0 ? CountdownEnd::First : CountdownEnd::Second);
        sinceAsked.start();
        listen.start();
    };
    listen.setInterval(ListenEveryMs);
    listen.setTimerType(Qt::PreciseTimer);
    QObject::connect(&listen, &QTimer::timeout, &loop, [&] {
        const int sink = sinkOf(played);
        const std::vector<std::int16_t>& design = soundOf(played).samples;
        const std::vector<std::int16_t> since = server.Played(sinkNames[sink], heardTo[sink]);
        const std::optional<std::size_t> end = DesignedEndOfFirstBeep(since, design);
        // The last one also with the quiet after it that the listening checks.
        const std::size_t wanted = end ? *end + (played + 1 == Beeps ? rate / 10 : 0) : 0;
        const bool heard = end && since.size() >= wanted;
        if (!heard && sinceAsked.elapsed() < static_cast<qint64>(design.size()) * 1000 / rate + MissedAfterMs) return;
        listen.stop();
        if (heard) heardTo[sink] += *end;
        if (++played == Beeps) return loop.quit();
        beepNow();
    });
    QTimer::singleShot(LeadMs, Qt::PreciseTimer, &loop, beepNow);
    loop.exec();

    EXPECT_EQ(rings, 0) << "the bell rang in place of a beep";
    for (const auto& [sink, expected] : {std::pair{QStringLiteral("classroom"), toClassroom},
                                         std::pair{QStringLiteral("projector"), toProjector}}) {
        SCOPED_TRACE(sink.toStdString());
        const std::vector<HeardBeep> heard = ListenFor(server.Played(sink), expected, rate);
        EXPECT_EQ(heard.size(), expected.size()) << "beeps heard of those played there";
        double longestMiss = 0, shortestPause = 1e9;
        int deviation = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const HeardBeep& beep = heard[i];
            longestMiss = std::max(longestMiss, std::abs(beep.lengthMs - beep.designedMs));
            deviation = std::max(deviation, beep.deviation);
            if (i > 0)
                shortestPause = std::min(shortestPause, (beep.atSeconds - heard[i - 1].atSeconds) * 1000 - heard[i - 1].lengthMs);
            EXPECT_TRUE(WholeAndClean(beep)) << "beep " << i + 1 << " at " << beep.atSeconds << " s: " << beep.lengthMs
                                             << " ms of " << beep.designedMs << " ms, off its design by up to "
                                             << beep.deviation << ", loudest after its end " << beep.loudestAfter;
        }
        std::printf("%s: %zu beeps heard, lengths within %.1f ms of their design, samples within %d of it, "
                    "pauses between them of at least %.0f ms\n",
                    sink.toUtf8().constData(), heard.size(), longestMiss, deviation, shortestPause);
    }
}

}  // namespace
