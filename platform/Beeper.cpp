// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beeper.h"

#include <QApplication>
#include <QLibrary>

#include "SoundModule.h"

// The resources live in a static library: nothing pulls them into the program unless this
// registration refers to them. Qt's macro must stand outside any namespace.
static void RegisterAssets() { Q_INIT_RESOURCE(assets); }

namespace tarvelin {

QStringList SoundModulePlaces(const QString& programFolder) {
    const QString name = QLatin1String(SoundModuleName);
    return {programFolder + QLatin1Char('/') + name,
            programFolder + QStringLiteral("/" TARVELIN_MODULES_FROM_PROGRAM "/") + name};
}

Beeper::~Beeper() = default;

SystemBeeper::SystemBeeper(std::function<void()> bell, QStringList soundModules)
    : bell_(bell ? std::move(bell) : [] { QApplication::beep(); }),
      soundModules_(soundModules.isEmpty() ? SoundModulePlaces(QCoreApplication::applicationDirPath())
                                           : std::move(soundModules)) {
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
    for (const QString& place : soundModules_) {
        QLibrary module(place);
        if (const auto make = reinterpret_cast<MakeBeepPlayer>(module.resolve(MakeBeepPlayerSymbol))) {
            player_.reset(make(bell_));
            return;
        }
    }
    unavailable_ = true;
}

}  // namespace tarvelin
