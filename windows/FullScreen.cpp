// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullScreen.h"

#include <QGuiApplication>
#include <QScreen>

#include "MainLayout.h"

namespace tarvelin {

bool FullScreenAsked() { return qEnvironmentVariable("TARVELIN_FULL_SCREEN").trimmed() == QLatin1String("1"); }

Scale FullScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return Scale();
    return Scale::Fitting({MainLayout::ClientWidth, MainLayout::ClientHeight}, screen->geometry().size());
}

}  // namespace tarvelin
