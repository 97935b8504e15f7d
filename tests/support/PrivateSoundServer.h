// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <vector>

// A PulseAudio server of the test's own, on a socket in a folder of its own: first a null sink,
// then one pipe sink for each name given, the first of them the default (so the default is not
// the first sink, as on a desktop that chose its output). What a pipe sink plays is read from
// its FIFO in real time, as a speaker would play it.
class PrivateSoundServer {
public:
    explicit PrivateSoundServer(const QStringList& pipeSinks);
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Why the server could not start; empty once it runs.
    const QString& Problem() const { return problem_; }
    // The address for PULSE_SERVER.
    QByteArray Address() const;
    // Makes the named sink the default, as the desktop's sound settings do; false where the
    // server refused.
    bool SetDefaultSink(const QString& name) const;
    // The left channel of all that the named pipe sink has played since the server started, from
    // the given frame on.
    std::vector<std::int16_t> Played(const QString& sink, std::size_t fromFrame = 0) const;

    static constexpr int SampleRate = 44100;

private:
    struct Recorder;
    QTemporaryDir folder_;
    QProcess server_;
    QString problem_;
    QStringList sinks_;
    std::vector<std::unique_ptr<Recorder>> recorders_;
};
