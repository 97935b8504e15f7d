#include "Beeper.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

// The resources live in a static library: nothing pulls them into the program unless this
// registration refers to them. Qt's macro must stand outside any namespace.
static void RegisterAssets() { Q_INIT_RESOURCE(assets); }

namespace tarvelin {

namespace {
const QUrl BeepSound(QStringLiteral("qrc:/beep.wav"));
}

Beeper::~Beeper() = default;

SystemBeeper::SystemBeeper(std::function<void()> bell)
    : bell_(bell ? std::move(bell) : [] { QApplication::beep(); }) {
    RegisterAssets();
}

SystemBeeper::~SystemBeeper() = default;

void SystemBeeper::Beep() {
    if (!failed_ && !effect_) Prepare();
    if (failed_) {
        bell_();
        return;
    }
    // play() waits for the sound while it loads; should loading or the device fail before it
    // plays, the bell rings in its place.
    awaiting_ = true;
    effect_->play();
}

void SystemBeeper::Prepare() {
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

void SystemBeeper::StatusChanged() {
    if (effect_->status() != QSoundEffect::Error) return;
    failed_ = true;
    if (awaiting_) bell_();
    awaiting_ = false;
}

}  // namespace tarvelin
