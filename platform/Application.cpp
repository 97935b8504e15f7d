// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "Fonts.h"
#include "IconSizes.h"
#include "Resources.h"
#include "Scale.h"

namespace tarvelin {

namespace {

// One size, read by the PNG reader alone. The window system is handed every size a window's icon
// holds, converted at each window's creation, and the desktop scales the one it has; the menu and
// the taskbar take the installed theme's icons through the desktop file's name anyway. All eight
// sizes cost 1.5 ms and half a megabyte of start-up. QIcon::addFile would guess the file's format,
// which loads every image plugin (gif, ico, jpeg and libjpeg with it) into a program that reads
// only PNG and BMP; a reader asked for one format still tries the plugins unless told not to guess.
QIcon ProgramIcon() {
    QImageReader reader(QStringLiteral(":/icons/tarvelin-%1.png").arg(WindowIconSize), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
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
