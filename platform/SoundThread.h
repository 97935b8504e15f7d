// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "CountdownEnd.h"

class QObject;
class QThread;

namespace tarvelin {

// One beep asked for: either the sound thread starts it in time, or the interface rings the bell
// in its place, never both. Whoever takes it first decides.
class BeepTicket {
public:
    bool TakeForSound() { return Take(Sounded); }
    bool TakeForBell() { return Take(Belled); }
    bool Open() const { return state_ == Waiting; }

private:
    enum State { Waiting, Sounded, Belled };
    bool Take(State to) {
        State expected = Waiting;
        return state_.compare_exchange_strong(expected, to);
    }
    std::atomic<State> state_{Waiting};
};

// What the sound thread did with a request.
struct SoundAnswer {
    std::shared_ptr<BeepTicket> ticket;  // null for a check
    std::string problem;                 // why no sound could be played; empty when it could
};

// The thread on which all of the sound happens: loading the sound module, talking to the sound
// server, starting each beep. Any of that may block: a server that accepts and never answers
// holds its caller for 30 s. The interface thread only posts requests here and hears the answers.
class SoundThread {
public:
    // The module is the first of modulePlaces that loads. Every answer comes back, in the order
    // of the requests, on the thread that made this object, through answered.
    SoundThread(QStringList modulePlaces, std::function<void(const SoundAnswer&)> answered);
    // Waits a moment for the thread to end; one still held by the sound server is left to end
    // with the process, so that closing the game never waits for it.
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Plays the beep unless the ticket has been taken for the bell before it could start.
    void Play(CountdownEnd which, std::shared_ptr<BeepTicket> ticket);
    // Finds out whether a beep could be played now, playing nothing.
    void Check();

private:
    struct Worker;
    struct Mailbox;
    std::shared_ptr<Mailbox> mailbox_;
    QThread* thread_;
    Worker* worker_;
};

}  // namespace tarvelin
