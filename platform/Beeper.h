// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "CountdownEnd.h"

namespace tarvelin {

class SoundThread;
struct SoundAnswer;

// Where the sound module is looked for, in this order: beside the program (as the build makes
// it), then in the program's installed module folder.
QStringList SoundModulePlaces(const QString& programFolder);

// Marks the end of a countdown, behind an interface that tests can count.
class Beeper {
public:
    virtual ~Beeper();
    virtual void Beep(CountdownEnd which) = 0;
    // A countdown has begun: a beep will be asked for in a while. Returns at once.
    virtual void Prepare() {}
};

// Plays the program's beeps through the sound system on the desktop's default output, so that a
// classroom hears them even where the desktop's bell is silent. Nothing of the sound system ever
// runs on the interface thread: it waits for no sound server. Where a beep cannot be played (no
// server, no output, an error, a server that does not answer in time), the bell rings in its
// place, and one line on the standard error says why, once. The sound system costs time and
// memory that a run without any countdown never needs: its module is loaded, on the sound
// thread, when the first countdown begins (or at the first beep, whichever comes first), so that
// the first beep plays on time.
class SystemBeeper : public Beeper {
public:
    // The bell that stands in where no sound can be played; QApplication::beep by default. The
    // sound module is the first of the given paths that loads; by default of the places above.
    explicit SystemBeeper(std::function<void()> bell = {}, QStringList soundModules = {});
    ~SystemBeeper() override;
    void Beep(CountdownEnd which) override;
    // Loads the sound module and finds out whether a beep could play, in the background; again
    // after sound has failed, to hear whether it is back.
    void Prepare() override;

private:
    SoundThread& Sound();
    void Answered(const SoundAnswer& answer);
    void Report(const std::string& problem);

    std::function<void()> bell_;
    QStringList soundModules_;
    std::unique_ptr<SoundThread> sound_;
    QObject limits_;        // the context of the time limits on starting each beep
    bool ready_ = true;     // the last answer said a beep would play
    bool waiting_ = false;  // the sound thread has not answered the last request yet
    bool reported_ = false;
};

}  // namespace tarvelin
