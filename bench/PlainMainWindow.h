// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain Qt window that the references of the start-up and of the card show in place of the
// game's main window: its title and its client size, nothing of the game's.
#include <QWidget>

#include "MainLayout.h"

namespace bench {

struct PlainMainWindow : QWidget {
    PlainMainWindow() {
        setWindowTitle(QStringLiteral("Тарвелин"));
        resize(tarvelin::MainLayout::ClientWidth, tarvelin::MainLayout::ClientHeight);
    }
};

}  // namespace bench
