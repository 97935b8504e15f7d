#include "Startup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>

#include "ErrorReport.h"
#include "Fonts.h"
#include "Guard.h"
#include "MainWindow.h"
#include "Program.h"

void PrepareApplication(QApplication& app) {
    // One look on every desktop: raised buttons and panels as the layouts expect them.
    app.setStyle(QStringLiteral("Fusion"));
    // Hiding windows never ends the program; only closing the main window does.
    app.setQuitOnLastWindowClosed(false);
    // Every window carries the program's icon, in all the sizes it is drawn in; the desktop
    // file's name lets the taskbar match the windows to the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvelin"));
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& file : icons.entryList({QStringLiteral("tarvelin-*.png")})) icon.addFile(icons.filePath(file));
    app.setWindowIcon(icon);
    Fonts::Install();
}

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
