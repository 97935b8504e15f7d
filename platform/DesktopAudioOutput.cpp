// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopAudioOutput.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <QMediaDevices>
#include <memory>

namespace tarvelin {
namespace {

using Clock = std::chrono::steady_clock;

// One question to the server on a connection of its own, answered through the callbacks below.
struct DefaultSinkQuestion {
    // Set by any reply, even one that names no sink; sink is then empty.
    bool answered = false;
    bool failed = false;
    std::string sink;
    std::string problem;
};

void ServerInfoArrived(pa_context*, const pa_server_info* info, void* data) {
    auto& question = *static_cast<DefaultSinkQuestion*>(data);
    // The library owns the reply only for the length of this call, so the name is copied.
    if (info && info->default_sink_name) question.sink = info->default_sink_name;
    question.answered = true;
}

void StateChanged(pa_context* context, void* data) {
    auto& question = *static_cast<DefaultSinkQuestion*>(data);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        // This only sends the request. The reply comes in a later dispatch, and dropping our
        // reference does not cancel it.
        if (pa_operation* asking = pa_context_get_server_info(context, ServerInfoArrived, data))
            pa_operation_unref(asking);
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        question.failed = true;
        question.problem = std::string("нет связи с сервером звука: ") + pa_strerror(pa_context_errno(context));
        break;
    default:
        break;
    }
}

// The name of the server's default sink, or why it is not known.
DefaultSinkQuestion AskDefaultSink(std::chrono::milliseconds limit) {
    DefaultSinkQuestion question;
    // The loop is declared before the context, so the context, which works through the loop's API,
    // is released first.
    const std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> loop(pa_mainloop_new(), pa_mainloop_free);
    const std::unique_ptr<pa_context, decltype(&pa_context_unref)> context(
        pa_context_new(pa_mainloop_get_api(loop.get()), "tarvelin"), pa_context_unref);
    pa_context_set_state_callback(context.get(), StateChanged, &question);
    // Success here means only that connecting has begun; StateChanged hears the outcome while the
    // loop below runs.
    if (pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
        question.problem = std::string("нет сервера звука: ") + pa_strerror(pa_context_errno(context.get()));
        return question;
    }
    // One deadline for the whole exchange, so that a stream of small events cannot stretch the
    // wait: with a limit of 300 ms, a pass begun after 120 ms may wait 180000 microseconds at
    // most.
    const Clock::time_point deadline = Clock::now() + limit;
    while (!question.answered && !question.failed) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            question.problem = "сервер звука не ответил за " + std::to_string(limit.count()) + " мс";
            break;
        }
        // One pass of the loop in its three steps, because prepare is the one that takes a
        // timeout, in microseconds. Both callbacks run inside these calls on this thread, so
        // question needs no lock.
        if (pa_mainloop_prepare(loop.get(), static_cast<int>(left.count())) < 0 || pa_mainloop_poll(loop.get()) < 0 ||
            pa_mainloop_dispatch(loop.get()) < 0) {
            question.problem = "сбой связи с сервером звука";
            break;
        }
    }
    // Disconnecting moves a live context to the terminated state. With the callback still set,
    // StateChanged would then mark the question failed and write over its problem, such as the
    // timeout text.
    pa_context_set_state_callback(context.get(), nullptr, nullptr);
    pa_context_disconnect(context.get());
    return question;
}

}  // namespace

DesktopAudioOutput FindDesktopAudioOutput(std::chrono::milliseconds limit) {
    const DefaultSinkQuestion question = AskDefaultSink(limit);
    // Each way of ending without an answer has filled in problem.
    if (!question.answered) return {{}, question.problem};
    const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
    // The match relies on Qt's output id being the server's sink name, byte for byte.
    for (const QAudioDevice& output : outputs)
        if (output.id() == QByteArray::fromStdString(question.sink)) return {output, {}};
    // A server without a default of its own: Qt's choice, which is its first output.
    const QAudioDevice fallback = QMediaDevices::defaultAudioOutput();
    if (fallback.isNull()) return {{}, "нет устройства вывода звука"};
    return {fallback, {}};
}

}  // namespace tarvelin
