// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: plays the beep through Qt Multimedia. Built on its own and loaded by the
// beeper at the first beep; see SoundModule.h.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>
#include <type_traits>

#include "SoundModule.h"

namespace tarvelin {
namespace {

const QUrl BeepSound(QStringLiteral("qrc:/beep.wav"));

// Without an audio output, or once the sound has failed to load or play, every beep rings the
// bell instead.
class SoundEffectPlayer final : public BeepPlayer {
public:
    explicit SoundEffectPlayer(std::function<void()> bell) : bell_(std::move(bell)) {
        if (QMediaDevices::audioOutputs().isEmpty()) {
            failed_ = true;
            return;
        }
        effect_ = std::make_unique<QSoundEffect>();
        QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] { StatusChanged(); });
        QObject::connect(effect_.get(), &QSoundEffect::playingChanged, effect_.get(), [this] {
            if (effect_->isPlaying()) awaiting_ = false;
        });
        effect_->setSource(BeepSound);
    }

    void Play() override {
        if (failed_) {
            bell_();
            return;
        }
        // play() waits for the sound while it loads; should loading or the device fail before it
        // plays, the bell rings in its place.
        awaiting_ = true;
        effect_->play();
    }

private:
    void StatusChanged() {
        if (effect_->status() != QSoundEffect::Error) return;
        failed_ = true;
        if (awaiting_) bell_();
        awaiting_ = false;
    }

    std::function<void()> bell_;
    std::unique_ptr<QSoundEffect> effect_;
    bool failed_ = false;   // the sound system refused: ring the bell from now on
    bool awaiting_ = false; // a beep was asked for and has not started playing yet
};

}  // namespace
}  // namespace tarvelin

extern "C" Q_DECL_EXPORT tarvelin::BeepPlayer* tarvelin_MakeBeepPlayer(std::function<void()> bell) {
    return new tarvelin::SoundEffectPlayer(std::move(bell));
}
static_assert(std::is_same_v<decltype(&tarvelin_MakeBeepPlayer), tarvelin::MakeBeepPlayer>);
