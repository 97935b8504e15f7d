#include "Beeper.h"

#include <QApplication>
#include <QLibrary>

#include "SoundModule.h"

// The resources live in a static library: nothing pulls them into the program unless this
// registration refers to them. Qt's macro must stand outside any namespace.
static void RegisterAssets() { Q_INIT_RESOURCE(assets); }

namespace tarvelin {

Beeper::~Beeper() = default;

SystemBeeper::SystemBeeper(std::function<void()> bell, QString soundModule)
    : bell_(bell ? std::move(bell) : [] { QApplication::beep(); }),
      soundModule_(soundModule.isEmpty()
                       ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(SoundModuleName)
                       : std::move(soundModule)) {
    RegisterAssets();
}

SystemBeeper::~SystemBeeper() = default;

void SystemBeeper::Beep() {
    if (!player_ && !unavailable_) Load();
    if (!player_) {
        bell_();
        return;
    }
    player_->Play();
}

// The library stays loaded once it is: the player's code must outlive the player.
void SystemBeeper::Load() {
    QLibrary module(soundModule_);
    const auto make = reinterpret_cast<MakeBeepPlayer>(module.resolve(MakeBeepPlayerSymbol));
    if (!make) {
        unavailable_ = true;
        return;
    }
    player_.reset(make(bell_));
}

}  // namespace tarvelin
