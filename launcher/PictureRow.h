// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <functional>

#include "EditCommands.h"
#include "Requests.h"

class QLabel;
class QPushButton;

namespace tarvelin {
class ImageButton;
}

namespace tarvelin::launcher {

// One of the eight pictures in the editor: shown on the game's own button at its real size and at
// twice that (scaled, with its transparent colour left out, as the game does), its file, what is
// wrong with it, and the buttons to replace it or to take the sample's.
class PictureRow : public QWidget {
public:
    PictureRow(QWidget* parent, Image image);

    // `note`: what the editor says of this version ("" for nothing), `problem`: it shows red.
    void Show(const PictureVersion& version, const QString& note, bool problem);

    std::function<void()> Replace;
    std::function<void()> Restore;

private:
    ImageButton* real_ = nullptr;
    ImageButton* large_ = nullptr;
    QLabel* note_ = nullptr;
};

// What the picture is for, in a few words ("промах", "вопрос уровня 3 выбран").
QString PictureUse(Image image);

}  // namespace tarvelin::launcher
