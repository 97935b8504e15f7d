// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include "Fonts.h"
#include "Scale.h"

namespace tarvelin {

void PrepareApplication(QApplication& app, const Scale& scale) {
    if (scale.Factor() != 1.0) {
        QFont font = QApplication::font();
        if (font.pixelSize() > 0)
            font.setPixelSize(scale.Px(font.pixelSize()));
        else
            font.setPointSizeF(font.pointSizeF() * scale.Factor());
        QApplication::setFont(font);
    }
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
