// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include <QApplication>
#include <QTimer>

#include "CheckVerdict.h"
#include "ErrorReport.h"
#include "Guard.h"
#include "MainWindow.h"
#include "Program.h"

namespace tarvelin {

// Turns the launcher's verdict, window creation and the event loop into one exit code; a verdict
// that carries a code returns before createWindows is called.
int RunProgram(QApplication& app, const std::function<std::unique_ptr<Program>()>& createWindows) {
    // Started by the launcher while it checks the folder: nothing shows before its verdict.
    if (const std::optional<int> code = AwaitCheckVerdict()) return *code;
    std::unique_ptr<Program> program;
    try {
        program = createWindows();
    } catch (const std::exception& error) {
        ErrorReport::Show(QStringLiteral("Application Error"), QString::fromUtf8(error.what()));
        return 1;
    } catch (...) {
        ErrorReport::Show(QStringLiteral("Application Error"), QStringLiteral("Unknown error"));
        return 1;
    }
    // Queued here and run only once exec() processes events; capturing program by reference holds
    // because it outlives the loop.
    QTimer::singleShot(0, &app, [&program] { Guarded([&program] { program->Forma->Show(); }); });
    const int code = app.exec();
    // Destroys the windows while the caller's QApplication still exists, which Qt widgets need.
    program.reset();
    return code;
}

}  // namespace tarvelin
