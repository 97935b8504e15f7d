// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

#include "Scale.h"
#include "Tagged.h"

namespace tarvelin {

// The picture with every pixel of its bottom-left pixel's colour made fully transparent.
QImage WithTransparentKey(const QImage& picture);

// A raised button that shows a picture centred, with the colour of the picture's bottom-left
// pixel left out so the button face shows through. Clicked with the mouse only: it never takes
// the keyboard focus and never stays pressed. Its geometry is given in screen pixels; pictures are
// given at the design's size and shown at the scale's.
class ImageButton : public QAbstractButton, public Tagged {
    Q_OBJECT
public:
    ImageButton(QWidget* parent, const QString& objectName, const QRect& geometry, const Scale& scale = Scale());

    // Shows the picture scaled smoothly to the button's scale, or `drawn` where given: the same
    // picture drawn afresh at that scale, so that its edges stay sharp.
    void SetPicture(const QImage& picture, const QImage& drawn = QImage());
    // Loads a BMP file (relative to the current directory) as the picture. On failure the
    // button keeps its picture and the GameError goes to the caller.
    void LoadPicture(const QString& relativePath);
    // The picture as it was given, before its transparent colour was taken out.
    QImage Picture() const { return picture_; }
    // The picture as the button shows it: at the screen's size, its transparent colour taken out.
    QImage Shown() const { return shown_.toImage(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Scale scale_;
    QImage picture_;
    QPixmap shown_;
};

}  // namespace tarvelin
