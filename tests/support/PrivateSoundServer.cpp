// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateSoundServer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {
// Limits the wait for the socket only; the wait for the process to start comes before it.
constexpr int StartSeconds = 10;
}

// Drains one pipe sink's FIFO as fast as the server writes it into a file beside it, so that
// a long recording costs no memory.
struct PrivateSoundServer::Recorder {
    // Opened for reading and writing, the FIFO needs no writer to be present, and it reports no
    // end of file while the server has yet to open it.
    Recorder(const QString& fifo, const QString& recording)
        : fd(::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK)),
          out(std::fopen(QFile::encodeName(recording).constData(), "wb")),
          path(recording) {
        if (fd >= 0 && out) reader = std::thread([this] { Read(); });
    }
    // The thread uses both the descriptor and the file, so it is joined before either is closed.
    // It notices the flag within about one poll timeout.
    ~Recorder() {
        stop = true;
        if (reader.joinable()) reader.join();
        if (fd >= 0) ::close(fd);
        if (out) std::fclose(out);
    }

    void Read() {
        char bytes[4096];
        while (!stop) {
            pollfd ready{fd, POLLIN, 0};
            // The timeout lets the loop look at the stop flag even when the sink is silent.
            if (::poll(&ready, 1, 50) <= 0) continue;
            const ssize_t got = ::read(fd, bytes, sizeof bytes);
            if (got <= 0) continue;
            const std::scoped_lock hold(lock);
            std::fwrite(bytes, 1, static_cast<std::size_t>(got), out);
            // Left() opens the recording anew by its path and would miss whatever still sat in
            // this stream's buffer.
            std::fflush(out);
        }
    }

    // The left channel of the frames written so far, from the given one on.
    std::vector<std::int16_t> Left(std::size_t fromFrame) const {
        QByteArray bytes;
        {
            const std::scoped_lock hold(lock);
            QFile file(path);
            // A frame takes four bytes, so frame 100 starts at byte 400.
            if (file.open(QIODevice::ReadOnly) && file.seek(static_cast<qint64>(fromFrame) * 4)) bytes = file.readAll();
        }
        std::vector<std::int16_t> left;
        left.reserve(static_cast<std::size_t>(bytes.size() / 4));
        // An incomplete frame at the end is dropped: 10 bytes give two samples, from offsets 0 and
        // 4.
        for (qsizetype at = 0; at + 3 < bytes.size(); at += 4) {  // two 16-bit channels a frame
            const auto low = static_cast<unsigned char>(bytes[at]);
            const auto high = static_cast<unsigned char>(bytes[at + 1]);
            // Low byte first, as in s16le. The unsigned bytes keep the low one from spreading its
            // sign: FE FF becomes 0xFFFE, which is -2.
            left.push_back(static_cast<std::int16_t>(low | high << 8));
        }
        return left;
    }

    int fd;
    std::FILE* out;
    QString path;
    std::atomic<bool> stop{false};
    mutable std::mutex lock;
    std::thread reader;
};

// Failures are not thrown: each leaves its reason in problem_ and returns early. The recorders
// open their FIFOs before the server is launched, so its pipe sinks find a reader waiting.
PrivateSoundServer::PrivateSoundServer(const QStringList& pipeSinks) : sinks_(pipeSinks) {
    if (!folder_.isValid()) {
        problem_ = QStringLiteral("no temporary folder");
        return;
    }
    const QString socket = folder_.filePath(QStringLiteral("socket"));
    QString config = QStringLiteral("load-module module-null-sink sink_name=first\n");
    for (const QString& sink : pipeSinks) {
        const QString fifo = folder_.filePath(sink + QStringLiteral(".fifo"));
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0) {
            problem_ = QStringLiteral("cannot make the FIFO ") + fifo;
            return;
        }
        recorders_.push_back(std::make_unique<Recorder>(fifo, folder_.filePath(sink + QStringLiteral(".raw"))));
        // The format and the two channels must match the four-byte frames that Left() decodes.
        config += QStringLiteral("load-module module-pipe-sink sink_name=%1 file=%2 format=s16le rate=%3 channels=2 "
                                 "use_system_clock_for_timing=yes\n")
                      .arg(sink, fifo)
                      .arg(SampleRate);
    }
    config += QStringLiteral("set-default-sink %1\n").arg(pipeSinks.value(0));
    // Last: once the socket is there, every sink is.
    config += QStringLiteral("load-module module-native-protocol-unix socket=%1 auth-anonymous=1\n").arg(socket);
    QFile file(folder_.filePath(QStringLiteral("server.pa")));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        problem_ = QStringLiteral("cannot write the server's configuration");
        return;
    }
    // Closing flushes the buffered text, so the server reads a complete configuration.
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both point into the temporary folder, which keeps this server's files apart from those of
    // the user's own sound server. An inherited PULSE_SERVER would name some other server.
    environment.insert(QStringLiteral("HOME"), folder_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    environment.remove(QStringLiteral("PULSE_SERVER"));
    server_.setProcessEnvironment(environment);
    // The log goes to stderr; merged into stdout, it is what readAll() picks up for the problem
    // text below.
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.start(QStringLiteral("pulseaudio"),
                  {QStringLiteral("--system=false"), QStringLiteral("-n"), QStringLiteral("-F"), file.fileName(),
                   QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                   QStringLiteral("--log-target=stderr")});
    if (!server_.waitForStarted()) {
        problem_ = QStringLiteral("pulseaudio does not start: ") + server_.errorString();
        return;
    }
    const QDeadlineTimer deadline(StartSeconds * 1000);
    while (!QFileInfo::exists(socket)) {
        // A server that has exited ends the wait at once instead of using up the whole deadline.
        if (server_.state() != QProcess::Running || deadline.hasExpired()) {
            problem_ = QStringLiteral("pulseaudio did not come up: ") + QString::fromLocal8Bit(server_.readAll());
            return;
        }
        QThread::msleep(20);
    }
}

PrivateSoundServer::~PrivateSoundServer() {
    // Runs before the members are destroyed, so the server is stopped before its folder and
    // recorders go. It gets five seconds to end by itself before it is killed.
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(1000);
    }
}

QByteArray PrivateSoundServer::Address() const {
    return QByteArrayLiteral("unix:") + QFile::encodeName(folder_.filePath(QStringLiteral("socket")));
}

bool PrivateSoundServer::SetDefaultSink(const QString& name) const {
    QProcess pactl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Directs pactl to this server rather than to the one the session uses.
    environment.insert(QStringLiteral("PULSE_SERVER"), QString::fromLocal8Bit(Address()));
    pactl.setProcessEnvironment(environment);
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), name});
    // Also false when pactl cannot be started, crashes or takes longer than ten seconds.
    return pactl.waitForFinished(10000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

std::vector<std::int16_t> PrivateSoundServer::Played(const QString& sink, std::size_t fromFrame) const {
    const qsizetype index = sinks_.indexOf(sink);
    // The constructor adds one recorder per sink name in the same order, so the indexes agree. An
    // unknown name gives -1, and a constructor that returned early may have left fewer recorders
    // than names; both yield an empty result.
    if (index < 0 || index >= static_cast<qsizetype>(recorders_.size())) return {};
    return recorders_[static_cast<std::size_t>(index)]->Left(fromFrame);
}
