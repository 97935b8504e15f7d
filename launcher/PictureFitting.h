// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

#include "Requests.h"

namespace tarvelin::launcher {

// The room a picture has on its button inside the raised frame: 46 × 46 on a cell, 33 × 33 on a
// question button.
QSize PictureRoom(Image image);

// Any picture made into one for a button of the game: scaled down (or up) to fit `room`, keeping
// its proportions, with no transparency of its own. Where the source is transparent the result
// takes a colour the picture does not use and gets a one-pixel frame in it, so that the game's
// bottom-left-pixel rule leaves exactly those parts out.
QImage FitPicture(const QImage& source, QSize room);
// The same picture inside a one-pixel frame of a colour it does not use, all within `room`: the
// bottom-left pixel then keys out only the frame.
QImage FitPictureFramed(const QImage& source, QSize room);

// A colour that no pixel of the picture has.
QRgb UnusedColour(const QImage& picture);

// The picture as a 24-bit BMP file, which the game reads.
QByteArray BmpBytes(const QImage& picture);

}  // namespace tarvelin::launcher
