// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QStringList>
#include <vector>

#include "Guard.h"
#include "WorkingFolder.h"

namespace tarvelin::launcher {

GameProcess::~GameProcess() { StopWatching(); }

bool GameProcess::Running() {
    if (pid_ > 0 && watch_ < 0) Reap();
    return pid_ > 0;
}

bool GameProcess::Start(const QString& program, const QByteArray& folder, GameLook look) {
    if (program.isEmpty() || Running()) return false;
    QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> variables;
    for (const QString& variable : GameEnvironment(QProcessEnvironment::systemEnvironment(), look).toStringList())
        variables.push_back(variable.toLocal8Bit());
    std::vector<char*> environment;
    for (QByteArray& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    char* const arguments[] = {path.data(), nullptr};

    // A session of its own: neither the launcher's end nor its terminal's takes the game along.
    // Signals start as a fresh program has them, whatever this one blocks or handles.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    pid_t pid = 0;
    int failed = 0;
    {
        // The game inherits the working directory, entered byte for byte.
        const WorkingFolder inside(folder.toStdString());
        failed = inside.Entered() ? ::posix_spawn(&pid, path.constData(), nullptr, &attributes, arguments,
                                                  environment.data())
                                  : inside.Error();
    }
    ::posix_spawnattr_destroy(&attributes);
    if (failed != 0) return false;
    pid_ = pid;
    // An unreaped child keeps its process id: the descriptor cannot come to stand for another.
    watch_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (watch_ >= 0) {
        notifier_ = new QSocketNotifier(watch_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { Guarded([this] { Reap(); }); });
    }
    return true;
}

void GameProcess::Reap() {
    int status = 0;
    if (::waitpid(static_cast<pid_t>(pid_), &status, WNOHANG) != pid_) return;
    pid_ = 0;
    StopWatching();
    GameEnd end;
    end.signalled = WIFSIGNALED(status);
    end.code = end.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    if (Ended) Ended(end);
}

void GameProcess::StopWatching() {
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();  // it may be the one calling
        notifier_ = nullptr;
    }
    if (watch_ >= 0) ::close(watch_);
    watch_ = -1;
}

}  // namespace tarvelin::launcher
