// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

#include "GameStart.h"

class QSocketNotifier;

namespace tarvelin::launcher {

// How the game started from the launcher's window ended.
struct GameEnd {
    bool signalled = false;  // stopped by a signal (a crash, or stopped from outside)
    int code = 0;            // its exit code, or the signal's number when signalled
};

// The game started from the launcher's window, watched until it ends. It is the launcher's own
// child, so that its end and how it ended are known, in a session of its own, so that it runs on
// when the launcher (or the terminal the launcher was started in) goes away.
class GameProcess : public QObject {
public:
    GameProcess() = default;
    // A game still running runs on.
    ~GameProcess() override;
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Starts the program with the folder (the file system's bytes) as its working directory and the
    // environment for that look (GameEnvironment); false when it could not be started or another
    // game started here still runs.
    bool Start(const QString& program, const QByteArray& folder, GameLook look);
    // Where the system cannot watch the process, asking looks whether it has ended.
    bool Running();
    // Its process id while it runs, else 0.
    qint64 Pid() const { return pid_; }

    // Called, through the guard, from the event loop once the game has ended.
    std::function<void(GameEnd)> Ended;

private:
    void Reap();
    void StopWatching();

    qint64 pid_ = 0;
    int watch_ = -1;  // a descriptor of the process that turns readable when it ends
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tarvelin::launcher
