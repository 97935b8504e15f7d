#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include "Fonts.h"

namespace tarvelin {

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

}  // namespace tarvelin
