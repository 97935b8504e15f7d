// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tarvelin {

class BeepPlayer;

// Where the sound module is looked for, in this order: beside the program (as the build makes
// it), then in the program's installed module folder.
QStringList SoundModulePlaces(const QString& programFolder);

// Marks the end of a countdown, behind an interface that tests can count.
class Beeper {
public:
    virtual ~Beeper();
    virtual void Beep() = 0;
};

// Plays the program's beep through the sound system, so that a classroom hears it even where
// the desktop's bell is silent. Without an audio output, or when the sound cannot be played,
// rings the bell instead. The sound system costs time and memory that a run without any
// countdown never needs: its module is loaded, and the sound set up, at the first beep.
class SystemBeeper : public Beeper {
public:
    // The bell that stands in where no sound can be played; QApplication::beep by default. The
    // sound module is the first of the given paths that loads; by default of the places above.
    explicit SystemBeeper(std::function<void()> bell = {}, QStringList soundModules = {});
    ~SystemBeeper() override;
    void Beep() override;

private:
    void Load();

    std::function<void()> bell_;
    QStringList soundModules_;
    std::unique_ptr<BeepPlayer> player_;
    bool unavailable_ = false;  // the module could not be loaded: ring the bell from now on
};

}  // namespace tarvelin
