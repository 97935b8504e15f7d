// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tarvelin {

// How many screen pixels the program's windows give one pixel of their design: at 1 they are the
// design's pixels. The windows are laid out and drawn at the screen's own pixels by the program;
// Qt itself runs unscaled. Qt's own scaling cannot go below 1: its painter treats a device pixel
// ratio under 1 as 1 while the window system still shrinks the windows, so at 0.8 everything is
// drawn too large, too far right and down, and mostly cut away (a blank window). Above 1 it would
// scale the window's shape only in whole design pixels, not to the card's painted edge.
class Scale {
public:
    static constexpr double Smallest = 0.5, Largest = 4.0;

    // A factor outside Smallest..Largest, or no number, is taken as 1.
    explicit Scale(double factor = 1.0);
    // The largest factor, in steps of a twentieth, at which a design of the given size fits
    // wholly into the area (both in screen pixels); never below Smallest nor above Largest.
    static Scale Fitting(QSize design, QSize area);

    double Factor() const { return factor_; }

    // A position or length of the design, in screen pixels.
    int Px(double designPixels) const;
    QPoint Point(QPoint design) const;
    QSize Size(QSize design) const;
    // A box scaled at its edges, so boxes that touch or overlap by a pixel in the design still do.
    QRect Rect(const QRect& design) const;
    // The width of a drawn line: never thinner than one screen pixel.
    int Line(int designWidth) const;
    // A picture of the design's size, scaled smoothly to the screen's; unchanged at factor 1.
    QImage Picture(const QImage& design) const;

private:
    double factor_;
};

// The factor the program is started with, from the environment variable QT_SCALE_FACTOR ("1.5"),
// 1 without it. Must run before the application object is made: it takes that variable and Qt's
// own scaling by the screen out of the environment, so that the program alone applies the factor.
Scale TakeScaleFromEnvironment();

}  // namespace tarvelin
