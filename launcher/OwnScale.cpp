// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnScale.h"

#include <QByteArray>
#include <QScreen>
#include <QWidget>

#include "DisplayRequired.h"
#include "ScaleFactor.h"

namespace tarvelin::launcher {

// Measures the running application first, since Qt gives the screen's factor and free area only
// once one exists. `started` comes back untouched without a screen, or when the launcher's own
// factor is not below the desktop's.
std::unique_ptr<QApplication> FitToScreen(std::unique_ptr<QApplication> started, int& argc, char** argv) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return started;
    const double desktop = screen->devicePixelRatio();
    // Qt gives the geometry in its own units; times the factor it is in pixels: 1536 units at 1.25
    // are 1920.
    const QSize available = screen->availableGeometry().size() * desktop;
    const double own = OwnWindowsScale(desktop, available.width(), available.height());
    if (own >= desktop) return started;
    // Qt multiplies the screen's factor by QT_SCALE_FACTOR.
    const bool wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QByteArray was = qgetenv("QT_SCALE_FACTOR");
    bool number = false;
    double global = was.toDouble(&number);
    // Unset, not a number, zero or negative: all count as no extra scaling.
    if (!number || global <= 0) global = 1;
    // Qt allows one application object at a time, so the old one goes before the new one is made.
    // `screen` is not valid after this.
    started.reset();
    // `desktop` already holds `global`, hence the division. With `global` 2, `desktop` 3 and `own`
    // 1.5 the variable becomes 1, and the screen's remaining 1.5 gives the wanted factor.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(global * own / desktop, 'g', 12));
    started = StartApplicationWithDisplay(argc, argv, "tarvelin-start");
    if (wasSet)
        qputenv("QT_SCALE_FACTOR", was);
    else
        qunsetenv("QT_SCALE_FACTOR");
    return started;
}

QSize OpeningSizeOnScreen(int designWidth, int designHeight) {
    WindowSize size{designWidth, designHeight};
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const double factor = screen->devicePixelRatio();
        const QSize available = screen->availableGeometry().size() * factor;
        size = OpeningSize(size, factor, available.width(), available.height());
    }
    return {size.width, size.height};
}

void ResizeToOpen(QWidget& window, int designWidth, int designHeight) {
    window.resize(OpeningSizeOnScreen(designWidth, designHeight));
}

}  // namespace tarvelin::launcher
