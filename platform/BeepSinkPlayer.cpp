// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: plays the beeps through Qt Multimedia. Built on its own and loaded by the
// program when the first countdown begins; see SoundModule.h.
//
// Each beep gets an audio output stream of its own: one stream played again and again shrinks
// its buffer on every play until it underflows into silence after about ten beeps. And Qt ends a
// stream as soon as the last data is handed over, throwing away what the server still holds
// (measured: up to 0.23 s, the stream's whole buffer), so the beep is followed by silence longer
// than that: what is thrown away is the silence, and the beep reaches the speaker whole.
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QWaveDecoder>
#include <array>
#include <memory>
#include <type_traits>

#include "DesktopAudioOutput.h"
#include "SoundModule.h"

namespace tarvelin {
namespace {

using namespace std::chrono_literals;

// The server's answer to "which output is the default" takes a millisecond or two; one that
// takes longer is taken for one that does not answer at all.
constexpr auto ServerLimit = 250ms;
// Twice the largest buffer that Qt asked the server for here (20004 bytes at 44.1 kHz mono:
// 0.23 s).
constexpr qint64 TrailingSilenceUs = 500'000;

// One beep's sound from the program's resources, with the trailing silence; empty where it cannot
// be read.
QByteArray ReadBeep(const QString& resource, QAudioFormat& format) {
    QFile file(resource);
    QWaveDecoder wave(&file);
    if (!file.open(QIODevice::ReadOnly) || !wave.open(QIODevice::ReadOnly)) return {};
    format = wave.audioFormat();
    QByteArray sound = wave.readAll();
    if (!format.isValid() || sound.isEmpty()) return {};
    return sound + QByteArray(format.bytesForDuration(TrailingSilenceUs), '\0');
}

class BeepSinkPlayer final : public BeepPlayer {
public:
    BeepSinkPlayer()
        : sounds_{ReadBeep(QStringLiteral(":/beep-first.wav"), format_),
                  ReadBeep(QStringLiteral(":/beep-second.wav"), format_)} {}

    std::string Play(CountdownEnd which, const std::function<bool()>& stillWanted) override {
        const QByteArray& sound = sounds_[which == CountdownEnd::First ? 0 : 1];
        if (sound.isEmpty()) return "звук сигнала не читается";
        const DesktopAudioOutput output = FindDesktopAudioOutput(ServerLimit);
        if (!output.problem.empty()) return output.problem;
        // Parented to the player, so that none outlives it; each deletes itself once played.
        auto* sink = new QAudioSink(output.device, format_, &playing_);
        auto* source = new QBuffer(sink);
        source->setData(sound);
        source->open(QIODevice::ReadOnly);
        sink->start(source);
        if (sink->state() == QAudio::StoppedState || sink->error() != QAudio::NoError) {
            const int error = sink->error();
            delete sink;
            return "устройство вывода звука отказало (ошибка " + std::to_string(error) + ")";
        }
        // Idle before the end of the data is an underrun: the rest still plays.
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink, source](QAudio::State state) {
            if (state == QAudio::StoppedState || (state == QAudio::IdleState && source->atEnd())) {
                sink->stop();
                sink->deleteLater();
            }
        });
        if (!stillWanted()) {
            sink->stop();
            sink->deleteLater();
        }
        return {};
    }

    std::string Check() override { return FindDesktopAudioOutput(ServerLimit).problem; }

private:
    QAudioFormat format_;
    std::array<QByteArray, 2> sounds_;
    QObject playing_;  // the streams still playing
};

}  // namespace
}  // namespace tarvelin

extern "C" Q_DECL_EXPORT tarvelin::BeepPlayer* tarvelin_MakeBeepPlayer() { return new tarvelin::BeepSinkPlayer(); }
static_assert(std::is_same_v<decltype(&tarvelin_MakeBeepPlayer), tarvelin::MakeBeepPlayer>);
