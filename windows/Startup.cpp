// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include <QApplication>
#include <QTimer>

#include "ErrorReport.h"
#include "Guard.h"
#include "MainWindow.h"
#include "Program.h"

namespace tarvelin {

int RunProgram(QApplication& app, const std::function<std::unique_ptr<Program>()>& createWindows) {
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
    QTimer::singleShot(0, &app, [&program] { Guarded([&program] { program->Forma->Show(); }); });
    const int code = app.exec();
    program.reset();
    return code;
}

}  // namespace tarvelin
