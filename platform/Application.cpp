#include "Application.h"

#include <QApplication>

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
    Fonts::Install();
}

}  // namespace tarvelin
