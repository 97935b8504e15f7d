// SPDX-License-Identifier: GPL-3.0-or-later
// The question card with the program's own beeper while the sound server accepts connections and
// never answers (connecting to such a server blocks its caller for 30 s): the countdowns tick on,
// the bell rings in place of both beeps, the done button closes the card, and the interface
// thread is never held up for longer than a frame or two.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "ActiveWindow.h"
#include "Beeper.h"
#include "question.h"

using namespace tarvelin;

namespace {

// A generous bound on the longest time between two turns of the event loop: a frame is 17 ms,
// the sound server would hold it for 30 s.
constexpr qint64 LongestPauseMs = 150;

// Listens on a socket of its own; the system accepts connections into its queue, and nothing
// ever answers them.
class MuteSoundServer {
public:
    MuteSoundServer() : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(folder_.filePath(QStringLiteral("socket")));
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(fd_, 64) == 0;
        address_ = "unix:" + path;
    }
    ~MuteSoundServer() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Listening() const { return listening_; }
    const QByteArray& Address() const { return address_; }

private:
    QTemporaryDir folder_;
    int fd_;
    bool listening_ = false;
    QByteArray address_;
};

TEST(QuestionSound, ASoundServerThatNeverAnswersHoldsUpNeitherTheCountdownsNorTheDoneButton) {
    const MuteSoundServer server;
    ASSERT_TRUE(server.Listening());
    qputenv("PULSE_SERVER", server.Address());
    int rings = 0;
    auto beeper = std::make_unique<SystemBeeper>([&rings] { ++rings; }, QStringList{QStringLiteral(TARVELIN_SOUND_MODULE)});
    ActiveWindow activation;
    TForm1 card(activation, *beeper);
    card.QuestionText = QStringLiteral("Сколько секунд в минуте?");

    // Every turn of the event loop, timed.
    QElapsedTimer clock;
    qint64 lastTurn = 0, longestPause = 0;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    turns.setInterval(2);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestPause = std::max(longestPause, now - lastTurn);
        lastTurn = now;
    });
    // The card's seconds, delivered fast by the path its timer uses; once both beeps have been
    // answered, the host presses ГОТОВО.
    QTimer seconds;
    seconds.setInterval(5);
    QObject::connect(&seconds, &QTimer::timeout, [&] {
        if (card.Timer1.Enabled()) {
            card.Timer1.Fire();
        } else if (rings == 2) {
            seconds.stop();
            QTest::mouseClick(card.findChild<QAbstractButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
        }
    });
    // Should the card never close, the test fails instead of hanging.
    QTimer::singleShot(20000, &card, [&card] { card.Close(); });
    QTimer::singleShot(0, &card, [&] {
        clock.start();
        turns.start();
        seconds.start();
    });
    card.ShowModal();
    const qint64 shownMs = clock.elapsed();
    turns.stop();

    EXPECT_EQ(rings, 2) << "the bell rings in place of each beep";
    EXPECT_FALSE(seconds.isActive()) << "closed by force after " << shownMs << " ms, not by ГОТОВО";
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(card.findChild<QWidget*>(QStringLiteral("tim1"))->property("text").toString(), QStringLiteral("0"));
    EXPECT_EQ(card.findChild<QWidget*>(QStringLiteral("tim2"))->property("text").toString(), QStringLiteral("0"));
    EXPECT_LT(longestPause, LongestPauseMs) << "the event loop stood still that long";
    std::printf("the card was up %lld ms; the longest pause of its event loop was %lld ms\n",
                static_cast<long long>(shownMs), static_cast<long long>(longestPause));

    // Closing the game waits for no sound server either.
    QElapsedTimer closing;
    closing.start();
    beeper.reset();
    EXPECT_LT(closing.elapsed(), 1000);
}

}  // namespace
