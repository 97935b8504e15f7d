#include "Application.h"

#include <QApplication>

#include "Fonts.h"

namespace tarvelin {

void PrepareApplication(QApplication& app) {
    // One look on every desktop: raised buttons and panels as the layouts expect them.
    app.setStyle(QStringLiteral("Fusion"));
    // Hiding windows never ends the program; only closing the main window does.
    app.setQuitOnLastWindowClosed(false);
    Fonts::Install();
}

}  // namespace tarvelin
