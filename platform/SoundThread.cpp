// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundThread.h"

#include <QDeadlineTimer>
#include <QLibrary>
#include <QObject>
#include <QThread>
#include <exception>
#include <mutex>
#include <vector>

#include "SoundModule.h"

namespace tarvelin {
namespace {

using namespace std::chrono_literals;

// How long closing the game waits for the sound thread to end.
constexpr auto EndingLimit = 250ms;

// Threads held by a sound server when the game closed, with their workers: kept here, never
// destroyed, so that they are not taken for leaks, and left to end with the process.
std::vector<std::pair<QThread*, QObject*>>* const abandoned = new std::vector<std::pair<QThread*, QObject*>>;

}  // namespace

// Where answers go: the receiver on the interface thread, until it is gone. The sound thread may
// outlive it (see ~SoundThread), so it posts only under the lock and only while it is there.
struct SoundThread::Mailbox {
    std::mutex lock;
    QObject* receiver = nullptr;
    std::function<void(const SoundAnswer&)> answered;

    void Post(SoundAnswer answer) {
        const std::scoped_lock hold(lock);
        if (!receiver) return;
        QMetaObject::invokeMethod(
            receiver, [this, answer = std::move(answer)] { answered(answer); }, Qt::QueuedConnection);
    }
};

// Lives on the sound thread; everything it does happens there.
struct SoundThread::Worker : QObject {
    QStringList modulePlaces;
    std::shared_ptr<Mailbox> mailbox;
    std::unique_ptr<BeepPlayer> player;
    std::string loadProblem;
    bool loaded = false;

    // Nothing may unwind into Qt's event dispatch here, and the error report belongs to the
    // interface thread: an error becomes the answer's problem, and the bell rings.
    void Handle(std::shared_ptr<BeepTicket> ticket, const std::function<std::string(BeepPlayer&)>& job) {
        std::string problem;
        try {
            if (BeepPlayer* ready = Player()) {
                problem = job(*ready);
            } else {
                problem = loadProblem;
            }
        } catch (const std::exception& error) {
            problem = error.what();
        } catch (...) {
            problem = "неизвестная ошибка звука";
        }
        mailbox->Post({std::move(ticket), std::move(problem)});
    }

    // The library stays loaded once it is: the player's code must outlive the player.
    BeepPlayer* Player() {
        if (loaded) return player.get();
        loaded = true;
        QString errors;
        for (const QString& place : modulePlaces) {
            QLibrary module(place);
            if (const auto make = reinterpret_cast<MakeBeepPlayer>(module.resolve(MakeBeepPlayerSymbol))) {
                player.reset(make());
                return player.get();
            }
            errors += QStringLiteral("; ") + module.errorString();
        }
        loadProblem = "модуль звука не загружается" + errors.toStdString();
        return nullptr;
    }

    // Ends the thread; the worker goes back to the interface thread to be deleted there.
    void Finish(QThread* home) {
        player.reset();
        moveToThread(home);
        QThread::currentThread()->quit();
    }
};

SoundThread::SoundThread(QStringList modulePlaces, std::function<void(const SoundAnswer&)> answered)
    : mailbox_(std::make_shared<Mailbox>()), thread_(new QThread), worker_(new Worker) {
    mailbox_->receiver = new QObject;
    mailbox_->answered = std::move(answered);
    worker_->modulePlaces = std::move(modulePlaces);
    worker_->mailbox = mailbox_;
    thread_->setObjectName(QStringLiteral("sound"));
    worker_->moveToThread(thread_);
    thread_->start();
}

SoundThread::~SoundThread() {
    {
        const std::scoped_lock hold(mailbox_->lock);
        delete mailbox_->receiver;  // with the answers not yet delivered
        mailbox_->receiver = nullptr;
    }
    QThread* home = QThread::currentThread();
    Worker* worker = worker_;
    QMetaObject::invokeMethod(worker_, [worker, home] { worker->Finish(home); }, Qt::QueuedConnection);
    if (thread_->wait(QDeadlineTimer(EndingLimit))) {
        delete worker_;
        delete thread_;
    } else {
        abandoned->emplace_back(thread_, worker_);
    }
}

void SoundThread::Play(CountdownEnd which, std::shared_ptr<BeepTicket> ticket) {
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker_,
        [worker, which, ticket = std::move(ticket)]() mutable {
            worker->Handle(ticket, [which, &ticket](BeepPlayer& player) {
                // Too late: the bell rang in its place. Whether a beep would play now is still news.
                if (!ticket->Open()) return player.Check();
                return player.Play(which, [&ticket] { return ticket->TakeForSound(); });
            });
        },
        Qt::QueuedConnection);
}

void SoundThread::Check() {
    Worker* worker = worker_;
    QMetaObject::invokeMethod(
        worker_, [worker] { worker->Handle(nullptr, [](BeepPlayer& player) { return player.Check(); }); },
        Qt::QueuedConnection);
}

}  // namespace tarvelin
