// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullScreen.h"

#include <QGuiApplication>
#include <QScreen>

#include "MainLayout.h"

namespace tarvelin {

// An unset variable reads as an empty string and so gives false; blanks around the 1 are ignored,
// but "true" or "01" does not count.
bool FullScreenAsked() { return qEnvironmentVariable("TARVELIN_FULL_SCREEN").trimmed() == QLatin1String("1"); }

Scale FullScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen there is nothing to fit to, so the default scale is used.
    if (!screen) return Scale();
    return Scale::Fitting({MainLayout::ClientWidth, MainLayout::ClientHeight}, screen->geometry().size());
}

namespace {
QString Percent(const Scale& scale) { return QString::number(qRound(scale.Factor() * 100)); }
}  // namespace

QString NoFullScreenText(const Scale& game, const Scale& fitting, QSize screen) {
    // Each arg fills the lowest numbered marker left, so the calls must keep the order %1 to %4.
    // The percent signs followed by a blank are no markers and stay as text.
    return QString::fromUtf8("Во весь экран поле игры в масштабе %1 % не поместится на этом экране (%2 × %3): "
                             "ему подходит масштаб не больше %4 %. Игра остаётся в окне с рамкой. Чтобы играть "
                             "во весь экран, закройте игру и запустите её снова с отметкой «Во весь экран»: "
                             "масштаб тогда подберётся по экрану.")
        .arg(Percent(game))
        .arg(screen.width())
        .arg(screen.height())
        .arg(Percent(fitting));
}

}  // namespace tarvelin
