#pragma once
#include <functional>
#include <memory>

class QSoundEffect;

namespace tarvelin {

// Marks the end of a countdown, behind an interface that tests can count.
class Beeper {
public:
    virtual ~Beeper();
    virtual void Beep() = 0;
};

// Plays the program's beep through the sound system, so that a classroom hears it even where
// the desktop's bell is silent. Without an audio output, or when the sound cannot be played,
// rings the bell instead. The sound is set up the first time it is needed: it costs time and
// memory that a run without any countdown never needs.
class SystemBeeper : public Beeper {
public:
    // The bell that stands in where no sound can be played; QApplication::beep by default.
    explicit SystemBeeper(std::function<void()> bell = {});
    ~SystemBeeper() override;
    void Beep() override;

private:
    void Prepare();
    void StatusChanged();

    std::function<void()> bell_;
    std::unique_ptr<QSoundEffect> effect_;
    bool failed_ = false;   // the sound system refused: ring the bell from now on
    bool awaiting_ = false; // a beep was asked for and has not started playing yet
};

}  // namespace tarvelin
