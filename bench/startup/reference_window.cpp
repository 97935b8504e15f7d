// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that the game's start-up is measured against: a bare Qt Widgets window of the main
// window's size showing one text label, so that the font system's first use is paid here too.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "PlainMainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::PlainMainWindow window;
    QLabel label(QStringLiteral("Тарвелин"), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
