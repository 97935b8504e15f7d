// SPDX-License-Identifier: GPL-3.0-or-later
#include "Beeper.h"

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

#include "Guard.h"
#include "Resources.h"
#include "SoundModule.h"
#include "SoundThread.h"

namespace tarvelin {
namespace {
using namespace std::chrono_literals;

// A beep that has not started this long after the countdown ended would be heard as late: the
// bell rings in its place. Measured here: a prepared beep starts within 1–5 ms; an unprepared
// first one (loading the sound module) took up to 0.46 s under a sanitizer on a busy machine.
constexpr auto StartLimit = 500ms;
}  // namespace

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
    RegisterResources();  // the sound module reads the beeps from them
}

SystemBeeper::~SystemBeeper() = default;

SoundThread& SystemBeeper::Sound() {
    if (!sound_)
        sound_ = std::make_unique<SoundThread>(soundModules_, [this](const SoundAnswer& answer) {
            Guarded([&] { Answered(answer); });
        });
    return *sound_;
}

void SystemBeeper::Prepare() {
    if (waiting_ || (sound_ && ready_)) return;
    waiting_ = true;
    Sound().Check();
}

void SystemBeeper::Beep(CountdownEnd which) {
    // Sound is not ready, or the sound thread is still busy with the last request: the bell now,
    // rather than a beep heard late or never.
    if (waiting_ || !ready_) {
        bell_();
        Prepare();
        return;
    }
    auto ticket = std::make_shared<BeepTicket>();
    waiting_ = true;
    Sound().Play(which, ticket);
    QTimer::singleShot(StartLimit, &limits_, [this, ticket] {
        Guarded([&] {
            if (!ticket->TakeForBell()) return;
            ready_ = false;
            bell_();
            Report("сигнал не начался за " + std::to_string(StartLimit.count()) + " мс");
        });
    });
}

void SystemBeeper::Answered(const SoundAnswer& answer) {
    waiting_ = false;
    ready_ = answer.problem.empty();
    if (ready_) return;
    Report(answer.problem);
    if (answer.ticket && answer.ticket->TakeForBell()) bell_();
}

void SystemBeeper::Report(const std::string& problem) {
    if (reported_) return;
    reported_ = true;
    std::fprintf(stderr, "tarvelin: звука нет (%s), в конце отсчёта звенит системный звонок\n", problem.c_str());
}

}  // namespace tarvelin
