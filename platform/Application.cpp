// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "BuiltInPixels.h"
#include "Fonts.h"
#include "Resources.h"
#include "Scale.h"

namespace tarvelin {

namespace {

// One size, its pixels built into the program. The window system is handed every size a window's
// icon holds, converted at each window's creation, and the desktop scales the one it has; the menu
// and the taskbar take the installed theme's icons through the desktop file's name anyway. All
// eight sizes cost 1.5 ms and half a megabyte of start-up, and decoding even one PNG maps the PNG
// reader and zlib, another 0.3 MB.
QIcon ProgramIcon() {
    const QImage image(reinterpret_cast<const uchar*>(WindowIconPixels), WindowIconSize, WindowIconSize,
                       QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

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
    IdentifyProgram(app);
    Fonts::Install();
}

void IdentifyProgram(QApplication& app) {
    RegisterResources();  // the launcher has no beeper to do it
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvelin"));
    app.setWindowIcon(ProgramIcon());
}

}  // namespace tarvelin
