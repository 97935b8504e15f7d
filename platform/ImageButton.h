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

// What an image button shows of a picture: the part of it that can be seen inside the button,
// up or pressed, at the screen's size and its transparent colour taken out; where that part lies
// in the whole picture on the screen; the same part as it was given; and the size of the whole
// picture on the screen and as it was given. A picture larger than the button is kept only as far
// as it can be seen, so that a huge picture costs no more memory than one of the button's size.
// Copies share the pixels.
struct ShownPicture {
    QPixmap part;
    QImage given;
    QPoint at;
    QSize screenSize;
    QSize pictureSize;
};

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
    // What this button would show of the picture (as SetPicture takes it) at its present size: a
    // picture larger than the button is cut to that size, and stays so if the button grows.
    ShownPicture ShownPart(const QImage& picture, const QImage& drawn = QImage()) const;
    // Shows what ShownPart made, for this button or another of its size and scale.
    void Show(const ShownPicture& shown);
    const Scale& GetScale() const { return scale_; }

    // The picture as it was given, before its transparent colour was taken out, as far as the
    // button can show it: all of it unless it is larger than the button.
    QImage Picture() const { return shown_.given; }
    // The size of the whole picture as it was given; empty before any.
    QSize PictureSize() const { return shown_.pictureSize; }
    // The part of the picture that the button shows: at the screen's size, its transparent colour
    // taken out; the whole picture unless it is larger than the button.
    QImage Shown() const { return shown_.part.toImage(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Scale scale_;
    ShownPicture shown_;
};

}  // namespace tarvelin
