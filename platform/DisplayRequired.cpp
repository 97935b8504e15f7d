// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayRequired.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace tarvelin {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Set while the application object is being made. Threads begun ahead of it may log meanwhile.
std::mutex holding;
const char* startingProgram = nullptr;
std::vector<HeldMessage>* held = nullptr;
QtMessageHandler previous = nullptr;

// No display was named, or the one named did not answer.
bool NoDisplay(const std::vector<HeldMessage>& messages) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return true;
    for (const HeldMessage& message : messages)
        if (message.text.contains(QLatin1String("could not connect to display"))) return true;
    return false;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> lock(holding);
    if (!held) {  // the application object was made while this message came
        if (previous) previous(type, context, text);
        return;
    }
    // A fatal message while the application object is being made is the window system failing to
    // start: Qt would abort right after this returns.
    if (type == QtFatalMsg) {
        if (NoDisplay(*held)) {
            std::fprintf(stderr, "%s: %s\n", startingProgram, NoDisplayMessage());
        } else {  // a display, but something else in the way: Qt's own account of it
            for (const HeldMessage& message : *held) std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        }
        std::fflush(stderr);
        std::_Exit(1);
    }
    held->push_back({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

const char* NoDisplayMessage() {
    return "не найден экран (дисплей): запустите программу с рабочего стола, из его меню или окна терминала "
           "на нём / no display found: start the program from a desktop, its menu or a terminal window on it";
}

std::unique_ptr<QApplication> StartApplicationWithDisplay(int& argc, char** argv, const char* programName) {
    std::vector<HeldMessage> messages;
    startingProgram = programName;
    held = &messages;
    previous = qInstallMessageHandler(HoldOrEnd);
    auto app = std::make_unique<QApplication>(argc, argv);
    {
        const std::lock_guard<std::mutex> lock(holding);
        qInstallMessageHandler(previous);
        held = nullptr;
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    return app;
}

}  // namespace tarvelin
